/*
 * Runs the player's tournament operations. Each one passes the login gate, asks the seasons or the
 * network service, and shapes the answer into a ServiceResult. The function-level try blocks cover
 * the whole body, so an exception from any of these steps comes out as CaughtFailure and not as a
 * throw. Adding points needs its order: gate first, then the seasons to score, then Credit.
 */
#include "backend/leaderboard/individual_leaderboard_service.h"

#include <algorithm>
#include <stdexcept>

#include "backend/leaderboard/failures.h"
#include "backend/leaderboard/leaderboard_network_service.h"
#include "backend/leaderboard/season_service.h"
#include "backend/user/authentication_network_service.h"

namespace lorvane::backend {

Task<ServiceResult<AddScoreResponse>> IndividualLeaderboardService::IncreaseScoreAsync(
    double amount, CancellationToken token) try {
  // The points go to the gate too, because a login that fails must still have them to keep.
  co_await PassGate({.Score = amount}, token);
  const auto seasonIds = co_await seasons_->GetSeasonsToScoreAsync(LeaderboardType::Individual, token);
  // The error is thrown so that it leaves by the same CaughtFailure as the rest.
  if (seasonIds.IsErr()) throw std::runtime_error(seasonIds.Error());
  co_return Success(co_await Credit({.Score = amount}, seasonIds.Value(), token));
} catch (...) {
  co_return CaughtFailure();
}

Task<ServiceResult<GetUserStatusResponse>> IndividualLeaderboardService::GetUserStatusAsync(
    std::optional<int> seasonId, CancellationToken token) try {
  co_await PassGate(token);
  // If this leaves the id empty too, the request simply goes out without its "sid" field.
  if (!seasonId) seasonId = co_await seasons_->GetCurrentSeasonIdAsync(LeaderboardType::Individual, token);
  co_return Success(co_await network_->GetUserStatusAsync(seasonId, token));
} catch (...) {
  co_return CaughtFailure();
}

Task<ServiceResult<GetLastPeriodResultResponse>> IndividualLeaderboardService::GetLastPeriodResultAsync(
    int seasonId, CancellationToken token) try {
  co_await PassGate(token);
  co_return Success(co_await network_->GetLastPeriodResultAsync(seasonId, token));
} catch (...) {
  co_return CaughtFailure();
}

Task<CompetitionService::MarkResult> IndividualLeaderboardService::SetResultDisplayedAsync(
    int seasonId, CancellationToken token) try {
  co_await PassGate(token);
  co_return MarkResultOf((co_await network_->SetResultDisplayedAsync(seasonId, token)).Status);
} catch (...) {
  co_return CaughtFailure();
}

Task<ServiceResult<CurrentGroupUserInfo, GetCurrentGroupUserInfoError>>
IndividualLeaderboardService::GetCurrentGroupUserInfoAsync(CancellationToken token) try {
  using Error = GetCurrentGroupUserInfoError;
  // This read passes the gate.
  const auto current = co_await seasons_->GetCurrentSeasonInfoAsync(LeaderboardType::Individual, token);
  // Mapped by name, since the two enumerations number their reasons differently.
  if (current.IsErr()) co_return SeasonFailure<Error>(current.Error());
  if (!current.Value().CurrentPeriod) co_return Failure(Error::NoActivePeriod);

  const auto group = co_await network_->GetCurrentGroupAsync(current.Value().Season.Id, token);
  // Mapped by number: status 7 becomes error 7, UserHasNotPlayedThisPeriod.
  if (group.Status != GetGroupScoreStatus::Ok) co_return StatusFailure<Error>(group.Status);
  // The network service has sorted the group, so the position is the rank: index 0 gives rank 1,
  // index 4 gives rank 5. Equal scores still get different ranks.
  const auto own = std::ranges::find(group.GroupScores, authentication_->GetUserId(), &GroupScore::Id);
  if (own == group.GroupScores.end()) throw std::runtime_error("Could not get user info in current group");
  co_return Success(CurrentGroupUserInfo{static_cast<int>(own - group.GroupScores.begin()) + 1, own->Score});
} catch (...) {
  co_return CaughtFailure();
}

}  // namespace lorvane::backend
