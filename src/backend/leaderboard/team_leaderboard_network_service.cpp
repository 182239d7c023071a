/*
 * Makes the team leaderboard requests and puts the scores that come back in order. The public
 * methods go through Call, which adds the game id and, where given, the season and the team, and
 * hands the request to the shared leaderboard client. Exceptions are not caught here and reach
 * whoever awaits the task.
 */
#include "backend/leaderboard/team_leaderboard_network_service.h"

#include "backend/leaderboard/leaderboard_client.h"
#include "backend/user/authentication_network_service.h"
#include "backend/user/user_delegate_manager.h"

namespace lorvane::backend {

TeamLeaderboardNetworkService::TeamLeaderboardNetworkService(HttpService& http, const Endpoints& endpoints,
                                                             AuthenticationNetworkService& authentication,
                                                             const UserDelegateManager& hooks)
    : client_(http, LeaderboardServiceConfig(endpoints, authentication.TokenSource())), hooks_(hooks) {}

// Not a coroutine on purpose of lifetime: teamId often refers to a temporary optional made from a
// string, and it is copied into the request before this returns. As a coroutine it could read that
// temporary after SetResultDisplayedAsync has returned and destroyed it.
template <class Response>
Task<Response> TeamLeaderboardNetworkService::Call(std::string path, std::optional<int> seasonId,
                                                   const std::optional<std::string>& teamId,
                                                   CancellationToken token) {
  // The game id is asked for anew with each request and not stored.
  LeaderboardRequest request{hooks_.GetGameIdFunc(), seasonId};
  if (teamId) request.Fields.emplace_back("tid", *teamId);
  return CallLeaderboard<Response>(client_, std::move(path), std::move(request), token);
}

Task<GetCurrentTeamGroupResponse> TeamLeaderboardNetworkService::GetCurrentGroupAsync(
    int seasonId, std::string teamId, CancellationToken token) {
  auto response =
      co_await Call<GetCurrentTeamGroupResponse>("/TeamLeaderboard/GetCurrentGroup", seasonId, teamId, token);
  // Both lists are sorted before anyone sees them, so callers need not rely on the order in which
  // the server sent them.
  SortScores(response.TeamScores);
  SortScores(response.MemberScores);
  co_return response;
}

Task<GetTeamStatusResponse> TeamLeaderboardNetworkService::GetTeamStatusAsync(std::optional<int> seasonId,
                                                                              std::string teamId,
                                                                              CancellationToken token) {
  // Status requests go out one after another. Whoever waited still sends a request of its own,
  // since no answer is shared. Awaiting the call below, instead of returning its task, keeps the
  // turn until the response is there.
  const Subscription turn = co_await gettingStatus_.Take(token);
  co_return co_await Call<GetTeamStatusResponse>("/TeamLeaderboard/GetTeamStatus", seasonId, teamId, token);
}

Task<GetLastPeriodTeamResultResponse> TeamLeaderboardNetworkService::GetLastPeriodResultAsync(
    int seasonId, std::string teamId, CancellationToken token) {
  auto response = co_await Call<GetLastPeriodTeamResultResponse>("/TeamLeaderboard/GetLastPeriodResult",
                                                                 seasonId, teamId, token);
  SortScores(response.TeamScores);
  SortScores(response.MemberScores);
  co_return response;
}

Task<StatusResponse<PeriodResultMarkStatus>> TeamLeaderboardNetworkService::SetResultDisplayedAsync(
    int seasonId, std::string teamId, CancellationToken token) {
  // Nothing is done with the answer, so the task is passed on without a coroutine around it.
  return Call<StatusResponse<PeriodResultMarkStatus>>("/TeamLeaderboard/SetResultDisplayed", seasonId, teamId,
                                                      token);
}

Task<GetTopLeaderboardResponse> TeamLeaderboardNetworkService::GetTopLeaderboardAsync(
    std::optional<std::string> teamId, CancellationToken token) {
  // This request names no season, and without a team id the "tid" field is left out altogether.
  auto response = co_await Call<GetTopLeaderboardResponse>("/TeamLeaderboard/GetTopLeaderboard", std::nullopt,
                                                           teamId, token);
  SortScores(response.TeamScores);
  co_return response;
}

}  // namespace lorvane::backend
