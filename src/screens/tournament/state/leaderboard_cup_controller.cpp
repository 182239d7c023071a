/*
 * Keeps the cup count of the current season in the user data and publishes each change with the
 * count before it. Each path enters the season first, which resets the count when the season is a
 * new one. Only Gain marks the value as increasing; a plain info update publishes equal old and
 * new counts.
 */
#include "screens/tournament/state/leaderboard_cup_controller.h"

#include <algorithm>
#include <limits>

#include "contracts/tournament/leaderboard_state.h"
#include "data/profile/user_data.h"

namespace lorvane::screens {

void LeaderBoardCupController::InitializeController() {
  status_->Info()
      .Subscribe([this](const std::optional<contracts::LeaderboardInfo>& info) {
        if (info && info->SeasonId) EnterSeason(*info->SeasonId);
        const int count = userData_->ActualLeaderboardCupCount();
        cups_.SetValue(
            {.Count = count, .OldCount = count, .SeasonId = userData_->ActualLeaderboardSeasonId()});
      })
      .AddTo(Disposable);
}

void LeaderBoardCupController::AddCupForSeason(int cupCount, int seasonId) {
  if (cupCount < 1) return;
  EnterSeason(seasonId);
  const int held = userData_->ActualLeaderboardCupCount();
  // Caps the sum at the largest int without overflowing. With 2 held and 3 gained it gives 5; with
  // max - 2 held and 5 gained, the minimum is max - 5 and the sum is max.
  Gain(std::min(held, std::numeric_limits<int>::max() - cupCount) + cupCount, held);
}

void LeaderBoardCupController::DebugSetCupForSeason(int cupCount, int seasonId) {
  if (cupCount < 0) return;
  EnterSeason(seasonId);
  Gain(cupCount, cups_.Value().Count);
}

void LeaderBoardCupController::EnterSeason(int seasonId) {
  // Entering the same season again must keep the cups already won.
  if (seasonId == userData_->ActualLeaderboardSeasonId()) return;
  userData_->SetActualLeaderboardSeasonId(seasonId);
  userData_->SetActualLeaderboardCupCount(0);
}

void LeaderBoardCupController::Gain(int newCount, int oldCount) {
  // Stored before it is published, so subscribers who read the user data find the new count.
  userData_->SetActualLeaderboardCupCount(newCount);
  cups_.SetValue({.Count = newCount,
                  .OldCount = oldCount,
                  .SeasonId = userData_->ActualLeaderboardSeasonId(),
                  .IncreasingValue = true});
}

}  // namespace lorvane::screens
