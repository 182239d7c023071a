// What a finished daily puzzle adds to the player's record, and the chest it may open.
#pragma once

#include <array>
#include <optional>

#include "modes/daily_puzzle/daily_puzzle_helper.h"

namespace lorvane::inline foundation {
class IRemoteConfig;
}

namespace lorvane::modes {

inline constexpr int ChestCount = 4;

// The totals at which a month's chests open. The last takes every star of the month.
std::array<int, ChestCount> ChestSteps(DateTime month);
int GetChestRewardInCoins(int chest, const IRemoteConfig& config);

struct DailyResult {
  // The stars of this game, and those that its day keeps.
  int Score = 0;
  int BestScore = 0;
  int PreviousMonthTotal = 0;
  int MonthTotal = 0;
  // The highest that this game has reached, from 0.
  std::optional<int> Chest;
};

// Counts the game and stores its stars, unless the day had more.
DailyResult RecordDailyGame(DateTime puzzleDate, int score, const DailyPuzzleHelper& scores,
                            data::UserData& profile);

}  // namespace lorvane::modes
