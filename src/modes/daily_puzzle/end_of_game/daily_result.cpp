/*
 * Turns one finished daily puzzle into a change in the month's star total, and finds the chest
 * that this change reaches. The month is summed once before the score is stored and once after,
 * and the chest comes from comparing the two sums with the month's steps.
 */
#include "modes/daily_puzzle/end_of_game/daily_result.h"

#include <algorithm>

#include "data/profile/user_data.h"
#include "foundation/remote_config/remote_config.h"

namespace lorvane::modes {
namespace {

// A step counts only when this game crosses it, so a chest is not reached twice: from 9 to 11
// gives chest 0, from 10 to 12 gives none.
std::optional<int> ChestReached(DateTime month, int previousTotal, int total) {
  const auto steps = ChestSteps(month);
  for (int chest = ChestCount - 1; chest >= 0; --chest) {
    if (previousTotal < steps[chest] && steps[chest] <= total) return chest;
  }
  return std::nullopt;
}

}  // namespace

std::array<int, ChestCount> ChestSteps(DateTime month) {
  constexpr int First = 10, Second = 30, Third = 55;
  return {First, Second, Third, MaxStarCountPerDay * DateTime::DaysInMonth(month.Year(), month.Month())};
}

int GetChestRewardInCoins(int chest, const IRemoteConfig& config) {
  constexpr std::array<std::string_view, ChestCount> Keys{
      "daily_puzzle_first_chest_reward_in_coins", "daily_puzzle_second_chest_reward_in_coins",
      "daily_puzzle_third_chest_reward_in_coins", "daily_puzzle_fourth_chest_reward_in_coins"};
  // at() throws for a chest outside 0 to 3.
  return config.GetInt(Keys.at(chest));
}

DailyResult RecordDailyGame(DateTime puzzleDate, int score, const DailyPuzzleHelper& scores,
                            data::UserData& profile) {
  // Must be read before UpdateScore, or the month would seem not to have grown.
  const DayScores before = scores.GetConvertedScores(puzzleDate);
  DailyResult result{.Score = score,
                     .BestScore = std::max(score, before.at(puzzleDate.Day() - 1)),
                     .PreviousMonthTotal = TotalOf(before)};

  profile.SetDailyPuzzleTotalGameCount(profile.DailyPuzzleTotalGameCount() + 1);
  // Replaying an earlier day leaves the later date standing.
  if (profile.DailyPuzzleLastCompletedPuzzleDate() < puzzleDate)
    profile.SetDailyPuzzleLastCompletedPuzzleDate(puzzleDate);
  scores.UpdateScore(puzzleDate, result.BestScore);

  result.MonthTotal = TotalOf(scores.GetConvertedScores(puzzleDate));
  result.Chest = ChestReached(puzzleDate, result.PreviousMonthTotal, result.MonthTotal);
  return result;
}

}  // namespace lorvane::modes
