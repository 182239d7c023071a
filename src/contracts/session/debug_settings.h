// The switches of the debug console that the game itself reads. They last until the process ends.
#pragma once

#include "contracts/session/board_layout_settings.h"

namespace lorvane::contracts {

struct DebugSettings {
  bool DontSave = false;
  bool AllowLockedPuzzleAccess = false;

  BoardLayoutSettings BoardLayout;
  bool AutomaticArrangement = true;
  bool AutomaticBountyArrangement = true;
  bool DynamicGapAndMarginSizes = true;
  bool CenteringOfWordsSmallerThanTheirColumn = false;

  // From 0 up, these replace what a result popup shows, but not what it pays.
  int CoinsRewardDisplayOverride = -1;
  int TrophiesRewardDisplayOverride = -1;
  // The whole team's, before they are shared.
  int LeagueCoinsRewardDisplayOverride = -1;
  int LeagueWateringCansRewardDisplayOverride = -1;
};

}  // namespace lorvane::contracts
