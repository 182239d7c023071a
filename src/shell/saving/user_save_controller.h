// Writes the profile at the end of every frame that changed it, and copies it to the cloud at the moments
// that a player would hate to lose.
#pragma once

#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class ICurrencyUpdateStream;
class IFoundWordStream;
class IPurchaseReportStream;
struct DebugSettings;
}  // namespace lorvane::contracts
namespace lorvane::backend {
class CloudSaveController;
}
namespace lorvane::screens {
class LeaderBoardCupController;
}

namespace lorvane::shell {

class UserSaveController final : public AbstractController<UserSaveController> {
 public:
  // Writes what has changed since the last frame ended.
  void Dispose() override;

 private:
  void InitializeController() override;
  void WriteIfDirty();
  Observable<Unit> LevelsWon();
  Observable<Unit> OneTimeRewards();

  Inject<data::UserData> userData_{*this};
  Inject<contracts::IFoundWordStream> foundWordStream_{*this};
  Inject<contracts::IPurchaseReportStream> purchases_{*this};
  Inject<contracts::ICurrencyUpdateStream> currencyUpdates_{*this};
  Inject<screens::LeaderBoardCupController> cups_{*this};
  Inject<contracts::DebugSettings> debugSettings_{*this};
  Inject<backend::CloudSaveController> cloudSaveController_{*this};

  bool writtenSinceLastWin_ = false;
};

}  // namespace lorvane::shell
