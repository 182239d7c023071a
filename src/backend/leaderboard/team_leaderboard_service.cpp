/*
 * Each operation first finds the id of the player's team, then sends its request with that id and
 * wraps the answer in a result. A team id that cannot be read becomes a failure of the operation's
 * own error type before the request is made. The function-level try blocks span the whole
 * coroutine body, so an exception from an awaited call also ends up as a failure result.
 */
#include "backend/leaderboard/team_leaderboard_service.h"

#include <stdexcept>

#include "backend/leaderboard/failures.h"
#include "backend/leaderboard/season_service.h"
#include "backend/leaderboard/team_leaderboard_network_service.h"
#include "backend/team/team_service.h"

namespace lorvane::backend {

TeamLeaderboardService::Operation<AddTeamScoreResponse> TeamLeaderboardService::IncreaseTeamScoreAsync(
    double amount, std::optional<std::int64_t> userLevel, CancellationToken token) try {
  // This operation reads the seasons before the team's id, so it has to pass the gate itself, and
  // before anything else.
  co_await PassGate({.Score = amount, .UserLevel = userLevel}, token);
  const auto seasonIds = co_await seasons_->GetSeasonsToScoreAsync(LeaderboardType::Team, token);
  if (seasonIds.IsErr()) {
    // The level usually travels with the points.
    if (userLevel) co_await teams_->SetMemberLevelAsync(*userLevel, token);
    // Without seasons there is nothing to credit, so a given level has been sent by itself just
    // above. The throw lands in the handler below, and the caller gets a failure result.
    throw std::runtime_error(seasonIds.Error());
  }
  const auto teamId = co_await teams_->GetCurrentTeamIdAsync(token);
  if (teamId.IsErr()) co_return TeamFailure<TeamLeaderboardError>(teamId.Error());
  co_return Success(co_await Credit({.TeamId = teamId.Value(), .Score = amount, .UserLevel = userLevel},
                                    seasonIds.Value(), token));
} catch (...) {
  co_return CaughtFailure();
}

// In the next three, reading the team's id passes the gate.

TeamLeaderboardService::Operation<GetTeamStatusResponse> TeamLeaderboardService::GetTeamStatusAsync(
    std::optional<int> seasonId, CancellationToken token) try {
  const auto teamId = co_await teams_->GetCurrentTeamIdAsync(token);
  if (teamId.IsErr()) co_return TeamFailure<TeamLeaderboardError>(teamId.Error());
  // The test is for presence, not value, so a season 0 given by the caller is kept.
  if (!seasonId) seasonId = co_await seasons_->GetCurrentSeasonIdAsync(LeaderboardType::Team, token);
  co_return Success(co_await network_->GetTeamStatusAsync(seasonId, teamId.Value(), token));
} catch (...) {
  co_return CaughtFailure();
}

TeamLeaderboardService::Operation<GetLastPeriodTeamResultResponse>
TeamLeaderboardService::GetLastPeriodTeamResultAsync(int seasonId, CancellationToken token) try {
  const auto teamId = co_await teams_->GetCurrentTeamIdAsync(token);
  if (teamId.IsErr()) co_return TeamFailure<TeamLeaderboardError>(teamId.Error());
  co_return Success(co_await network_->GetLastPeriodResultAsync(seasonId, teamId.Value(), token));
} catch (...) {
  co_return CaughtFailure();
}

Task<CompetitionService::MarkResult> TeamLeaderboardService::SetTeamResultDisplayedAsync(
    int seasonId, CancellationToken token) try {
  const auto teamId = co_await teams_->GetCurrentTeamIdAsync(token);
  if (teamId.IsErr()) co_return TeamFailure<SetResultDisplayedError>(teamId.Error());
  // The status goes through MarkResultOf instead of being wrapped in Success like the answers
  // above, so the caller gets a result made from the status and not the raw response.
  co_return MarkResultOf(
      (co_await network_->SetResultDisplayedAsync(seasonId, teamId.Value(), token)).Status);
} catch (...) {
  co_return CaughtFailure();
}

}  // namespace lorvane::backend
