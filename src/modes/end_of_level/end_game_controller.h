// Leads from the last word of a main or expert level to the end-of-level screen.
#pragma once

#include "data/level/end_of_game_data.h"
#include "foundation/abstract_controller.h"
#include "navigation/popups/popup_flow_streams.h"

namespace lorvane::contracts {
class IExpertModeUnlockedStream;
class ILevelCompleteStream;
}  // namespace lorvane::contracts

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::economy {
class WateringCanBuyPopupFlowEntity;
}

namespace lorvane::modes {

class EndGameViewEntity;
struct EndGameViewExposer;

class EndGameController final : public AbstractController<EndGameController> {
 private:
  using ShowWateringCanOffer = navigation::IShowPopupFlowStream<economy::WateringCanBuyPopupFlowEntity>;

  void InitializeController() override;
  void BlockFromTheLastWord();
  void FillSummary(const data::LevelData& level) const;
  int TakeBonusWordsOf(const data::LevelData& level) const;
  Task<> ShowEndGame(data::EndOfGameData completed);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<EndGameViewExposer> exposer_{*this};
  Inject<EndGameViewEntity> view_{*this};
  Inject<contracts::ILevelCompleteStream> levelComplete_{*this};
  Inject<contracts::IExpertModeUnlockedStream> expertModeUnlocked_{*this};
  Inject<ShowWateringCanOffer> showWateringCanOffer_{*this};
};

// The screen, its controller and its popups.
void EndGameInstaller(Container& container);

}  // namespace lorvane::modes
