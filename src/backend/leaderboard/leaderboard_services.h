// Seasons, the tournament and the league. Each operation first checks that its feature is unlocked and logs
// in if need be. See docs/leaderboards.md.
#pragma once

#include <cstdint>
#include <optional>

#include "backend/leaderboard/individual_responses.h"
#include "backend/leaderboard/leaderboard_errors.h"
#include "backend/leaderboard/season_records.h"
#include "backend/leaderboard/team_responses.h"
#include "backend/service/service_result.h"
#include "engine/core/task.h"

namespace lorvane::backend {

// Nothing here throws, except at once for a type that is neither of the two.
class ILeaderboardConfigurationService {
 public:
  virtual ~ILeaderboardConfigurationService() = default;

  // The first running season. Its countdowns are as of now, although the server is seldom asked.
  virtual Task<ServiceResult<GetCurrentSeasonInfoResult, GetCurrentSeasonInfoError>>
  GetCurrentSeasonInfoAsync(LeaderboardType type, CancellationToken token) = 0;
  virtual Task<ServiceResult<NextSeason, GetNextSeasonInfoError>> GetNextSeasonInfoAsync(
      LeaderboardType type, CancellationToken token) = 0;
  // Open to every player.
  virtual Task<ServiceResult<GetSeasonResponse>> GetSeasonInfoAsync(int seasonId,
                                                                    CancellationToken token) = 0;
};

struct CurrentGroupUserInfo {
  // From 1.
  int Rank = 0;
  double Score = 0;

  std::string ToString() const { return TextForm()("Rank", Rank)("Score", Score); }
};

// Nothing here throws.
class IIndividualLeaderboardService {
 public:
  virtual ~IIndividualLeaderboardService() = default;

  // Credits every running season, and answers for the current one. Points that were sent in vain are kept
  // and sent again later, so the caller must not repeat them.
  virtual Task<ServiceResult<AddScoreResponse>> IncreaseScoreAsync(double amount,
                                                                   CancellationToken token) = 0;
  // Without an id, for the current season if there is one.
  virtual Task<ServiceResult<GetUserStatusResponse>> GetUserStatusAsync(std::optional<int> seasonId,
                                                                        CancellationToken token) = 0;
  // Having no result is a success, with that status.
  virtual Task<ServiceResult<GetLastPeriodResultResponse>> GetLastPeriodResultAsync(
      int seasonId, CancellationToken token) = 0;
  virtual Task<ServiceResult<void, SetResultDisplayedError>> SetResultDisplayedAsync(
      int seasonId, CancellationToken token) = 0;
  virtual Task<ServiceResult<CurrentGroupUserInfo, GetCurrentGroupUserInfoError>>
  GetCurrentGroupUserInfoAsync(CancellationToken token) = 0;
};

// The same for the player's team.
class ITeamLeaderboardService {
 public:
  virtual ~ITeamLeaderboardService() = default;

  // While no period runs it fails, but the level still reaches the team.
  virtual Task<ServiceResult<AddTeamScoreResponse, IncreaseTeamScoreError>> IncreaseTeamScoreAsync(
      double amount, std::optional<std::int64_t> userLevel, CancellationToken token) = 0;
  virtual Task<ServiceResult<GetTeamStatusResponse, GetTeamStatusError>> GetTeamStatusAsync(
      std::optional<int> seasonId, CancellationToken token) = 0;
  virtual Task<ServiceResult<GetLastPeriodTeamResultResponse, GetLastTeamPeriodTeamResultError>>
  GetLastPeriodTeamResultAsync(int seasonId, CancellationToken token) = 0;
  virtual Task<ServiceResult<void, SetResultDisplayedError>> SetTeamResultDisplayedAsync(
      int seasonId, CancellationToken token) = 0;
};

}  // namespace lorvane::backend
