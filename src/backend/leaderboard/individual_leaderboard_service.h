// The player's side of the tournament.
#pragma once

#include "backend/leaderboard/competition_service.h"

namespace lorvane::backend {

// Declaring these is enough for the Inject members; the .cpp includes the full headers to call
// them.
class AuthenticationNetworkService;
class LeaderboardNetworkService;

class IndividualLeaderboardService final : public CompetitionService, public IIndividualLeaderboardService {
 public:
  // Must agree with the type that the .cpp passes to each season lookup.
  IndividualLeaderboardService() : CompetitionService(LeaderboardType::Individual) {}

  Task<ServiceResult<AddScoreResponse>> IncreaseScoreAsync(double amount, CancellationToken token) override;
  Task<ServiceResult<GetUserStatusResponse>> GetUserStatusAsync(std::optional<int> seasonId,
                                                                CancellationToken token) override;
  Task<ServiceResult<GetLastPeriodResultResponse>> GetLastPeriodResultAsync(int seasonId,
                                                                            CancellationToken token) override;
  // MarkResult is the base's alias for the result type that the interface spells out, so this is a
  // true override.
  Task<MarkResult> SetResultDisplayedAsync(int seasonId, CancellationToken token) override;
  Task<ServiceResult<CurrentGroupUserInfo, GetCurrentGroupUserInfoError>> GetCurrentGroupUserInfoAsync(
      CancellationToken token) override;

 private:
  Inject<LeaderboardNetworkService> network_{*this};
  // Asked for the player's id, which picks out their own entry in the group.
  Inject<AuthenticationNetworkService> authentication_{*this};
};

}  // namespace lorvane::backend
