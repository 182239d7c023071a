// What the end-of-level screen knows from its preparation until the player leaves.
#pragma once

#include "contracts/navigation/header_buttons.h"
#include "data/level/level_data.h"
#include "modes/end_of_level/end_game_rules.h"

namespace lorvane::inline foundation {
class IRemoteConfig;
}

namespace lorvane::modes {

enum class OutroStep {
  League,
  WateringCan,
  Rewarded,
  Piggy,
  ExpertModeExplanation,
  ContinueButton,
  RateApp,
  DailyPuzzleUnlock,
  UnlockChapter,
  Ended,
};

enum class ExitButtonType { Next, League, Calendar };

struct EndGameVisit {
  OutroStep FirstStep() const;
  // The coins of the chapter or the world.
  int CoinsReward(const IRemoteConfig& config) const;
  contracts::HeaderButtonEnum VisibleHeaderButtons() const;

  data::LevelData Level;
  EndGamePlan Plan;
  bool OffersLeagueExit = false;
  // Running out of time counts as Next.
  ExitButtonType Exit = ExitButtonType::Next;
};

}  // namespace lorvane::modes
