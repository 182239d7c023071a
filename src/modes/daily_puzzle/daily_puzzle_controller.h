// Opens the daily puzzle to a player who has come far enough, and introduces it once.
#pragma once

#include <optional>

#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class ILevelCompleteStream;
}

namespace lorvane::modes {

class DailyPuzzleTutoPopupFlowEntity;

class DailyPuzzleController final : public AbstractController<DailyPuzzleController> {
 public:
  // The number of main levels to win.
  static constexpr int UnlockLevel = 100;

  // If the introduction is due, shows it and gives its closing.
  std::optional<Observable<Unit>> CheckDailyPuzzleTuto();
  // The same, due or not.
  Observable<Unit> ShowTuto();

 private:
  void InitializeController() override;

  Inject<data::UserData> userData_{*this};
  Inject<contracts::ILevelCompleteStream> levelCompleteStream_{*this};
  Inject<DailyPuzzleTutoPopupFlowEntity> tutoPopup_{*this};
};

}  // namespace lorvane::modes
