// Leads from the last word of a daily puzzle to its end screen, and answers that screen's buttons.
#pragma once

#include "data/level/end_of_game_data.h"
#include "foundation/abstract_controller.h"

namespace lorvane::contracts {
class ILevelCompleteStream;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

class DailyPuzzleEndGameViewEntity;
class ReplayVendor;
struct DailyPuzzleEndGameViewExposer;

class DailyPuzzleEndGameController final : public AbstractController<DailyPuzzleEndGameController> {
 private:
  void InitializeController() override;
  void WatchButtons();
  void ShowEndGame(const data::EndOfGameData& completed);
  void ReturnToCalendar() const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<DailyPuzzleEndGameViewExposer> exposer_{*this};
  Inject<DailyPuzzleEndGameViewEntity> view_{*this};
  Inject<contracts::ILevelCompleteStream> levelCompleteStream_{*this};
  Inject<ReplayVendor> replays_{*this};
};

void DailyPuzzleEndGameInstaller(Container& container);

}  // namespace lorvane::modes
