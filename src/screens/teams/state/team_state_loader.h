// Asks the services, one after the other, for the player's team and its place in the league.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "engine/core/task.h"
#include "engine/core/task_scope.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::backend {
class ILeaderboardConfigurationService;
class ITeamLeaderboardService;
class ITeamService;
class IUserService;
struct GetTeamStatusResponse;
}  // namespace lorvane::backend

namespace lorvane::screens {

class TeamScoreKeeper;

class TeamStateLoader final : public Injectable {
 public:
  // Every failure becomes a state, so it throws only when cancelled. It also brings the score up to date.
  Task<TeamInfo> Load(CancellationToken token);

 private:
  using Season = backend::GetCurrentSeasonInfoResult;

  Task<TeamInfo> AskServices(CancellationToken token);
  Task<Season> GetLeagueCurrentPeriod(CancellationToken token);
  Task<TeamLeagueInfo> LeagueBeforeFirstScore(Season season, backend::GetTeamStatusResponse status,
                                              CancellationToken token);
  TeamLeagueInfo LeagueInGroup(const Season& season, const backend::GetTeamStatusResponse& status);
  Task<TeamLeagueInfo> GetNextSeasonInfo(CancellationToken token);
  Task<TeamLeagueInfo> LoadResult(std::string teamId, int seasonId, std::string userId,
                                  CancellationToken token);

  Inject<backend::IUserService> users_{*this};
  Inject<backend::ITeamService> teams_{*this};
  Inject<backend::ILeaderboardConfigurationService> seasons_{*this};
  Inject<backend::ITeamLeaderboardService> leaderboard_{*this};
  Inject<TeamScoreKeeper> score_{*this};
  Inject<IClock> clock_{*this};
  // They outlast the refresh that starts them.
  TaskScope markings_;
};

}  // namespace lorvane::screens
