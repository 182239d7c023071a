// Gives each update's gift once, to those who were playing before it came out.
#pragma once

#include <optional>

#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::engagement {

class UpdateRewardPopupFlowEntity;
struct UpdateRewardList;

class UpdateRewardController final : public AbstractController<> {
 public:
  // The popup's closed stream, if a gift is due.
  std::optional<Observable<Unit>> Check();

 private:
  void InitializeController() override;

  Inject<UpdateRewardPopupFlowEntity> updateRewardPopupEntity_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<UpdateRewardList> updateRewardList_{*this};
};

void UpdateRewardInstaller(Container& container);

}  // namespace lorvane::engagement
