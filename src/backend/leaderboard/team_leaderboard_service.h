// The player's side of their team's league.
#pragma once

#include "backend/leaderboard/competition_service.h"

namespace lorvane::backend {

class ITeamService;
class TeamLeaderboardNetworkService;

// The operations also use `seasons_`, which is inherited and not declared here.
class TeamLeaderboardService final : public CompetitionService, public ITeamLeaderboardService {
 public:
  // SetTeamResultDisplayedAsync does not use this alias, because its failures are
  // SetResultDisplayedError and not TeamLeaderboardError.
  template <class T>
  using Operation = Task<ServiceResult<T, TeamLeaderboardError>>;

  // The operations name LeaderboardType::Team again when they ask for seasons, so the type given
  // to the base must stay the same as theirs.
  TeamLeaderboardService() : CompetitionService(LeaderboardType::Team) {}

  Operation<AddTeamScoreResponse> IncreaseTeamScoreAsync(double amount, std::optional<std::int64_t> userLevel,
                                                         CancellationToken token) override;
  Operation<GetTeamStatusResponse> GetTeamStatusAsync(std::optional<int> seasonId,
                                                      CancellationToken token) override;
  Operation<GetLastPeriodTeamResultResponse> GetLastPeriodTeamResultAsync(int seasonId,
                                                                          CancellationToken token) override;
  Task<MarkResult> SetTeamResultDisplayedAsync(int seasonId, CancellationToken token) override;

 private:
  Inject<TeamLeaderboardNetworkService> network_{*this};
  Inject<ITeamService> teams_{*this};
};

}  // namespace lorvane::backend
