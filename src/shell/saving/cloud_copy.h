// One copy of the profile to the signed-in player's cloud document.
#pragma once

#include <memory>

#include "engine/core/observable.h"
#include "engine/core/unit.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::backend {
class CloudSaveController;
}

namespace lorvane::shell {

// Fires once when the copy is over: made, not needed, or failed and logged.
Observable<Unit> CopyToCloud(backend::CloudSaveController& cloudSave,
                             std::shared_ptr<data::UserData> profile);

}  // namespace lorvane::shell
