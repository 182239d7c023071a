// The calls about a team's league. Points go through ScoreSender.
#pragma once

#include <optional>
#include <string>

#include "backend/leaderboard/team_responses.h"
#include "backend/service/busy_mark.h"
#include "backend/wire/service_client.h"

namespace lorvane::backend {

class AuthenticationNetworkService;
struct UserDelegateManager;

// The player must be logged in. Statuses are passed on as they come, and scores are sorted. Any other failure
// throws.
class TeamLeaderboardNetworkService {
 public:
  // Both `http` and `hooks` come in by reference, and `hooks` is kept as one in `hooks_`, so the
  // delegate manager must outlive this object.
  TeamLeaderboardNetworkService(HttpService& http, const Endpoints& endpoints,
                                AuthenticationNetworkService& authentication,
                                const UserDelegateManager& hooks);

  Task<GetCurrentTeamGroupResponse> GetCurrentGroupAsync(int seasonId, std::string teamId,
                                                         CancellationToken token);
  // TeamLeaderboardService asks for the current season when its own caller names none, and passes
  // the answer on here.
  Task<GetTeamStatusResponse> GetTeamStatusAsync(std::optional<int> seasonId, std::string teamId,
                                                 CancellationToken token);
  Task<GetLastPeriodTeamResultResponse> GetLastPeriodResultAsync(int seasonId, std::string teamId,
                                                                 CancellationToken token);
  Task<StatusResponse<PeriodResultMarkStatus>> SetResultDisplayedAsync(int seasonId, std::string teamId,
                                                                       CancellationToken token);
  // A player without a team is asked for with no team id, and the list of top teams is still
  // wanted then.
  Task<GetTopLeaderboardResponse> GetTopLeaderboardAsync(std::optional<std::string> teamId,
                                                         CancellationToken token);

 private:
  // Season and team are both optional, so the signature also fits a request that has neither, such
  // as the top teams for a player without a team. Being a template declared here without a body,
  // it must be defined where its instantiations can see it.
  template <class Response>
  Task<Response> Call(std::string path, std::optional<int> seasonId, const std::optional<std::string>& teamId,
                      CancellationToken token);

  ServiceClient client_;
  const UserDelegateManager& hooks_;
  BusyMark gettingStatus_;
};

}  // namespace lorvane::backend
