/*
 * Turns each team operation into a request with short field keys and hands back the parsed answer.
 * Requests go through Call, which adds the game's id, and those that answer with a bare status go
 * through CallForStatus on top of it. Teams' minimal infos are the only answers cached: lookups
 * fill the cache through FetchTeams, and an edit of the team removes its entry.
 */
#include "backend/team/team_network_service.h"

#include <algorithm>

#include "backend/user/authentication_network_service.h"
#include "backend/user/user_delegate_manager.h"

namespace lorvane::backend {

namespace {

// Outside production the cache is smaller and its items expire after 5 minutes, so changes show
// sooner. The two lifetimes have different chrono types, and the conditional turns both into
// minutes: 3h becomes 180min.
CacheConfig MinimalInfoCacheConfig(const Endpoints& endpoints) {
  return {.Size = endpoints.IsProduction ? 300u : 50u,
          .ItemLifetime = endpoints.IsProduction ? 3h : 5min,
          .PersistentFilePath = endpoints.CacheFile("team-minimal-info.json"),
          .SaveInterval = 30s};
}

// Levels 10, 12, 10 become 12, 10, 10, with the earlier arrival first among the two tens. Members
// equal in both keep the server's order, because the sort is stable.
void SortMembers(std::vector<TeamMember>& members) {
  std::ranges::stable_sort(members, [](const TeamMember& a, const TeamMember& b) {
    return a.Level != b.Level ? a.Level > b.Level : a.ArrivalDate < b.ArrivalDate;
  });
}

}  // namespace

// The hooks are kept by reference, so they must outlive this service. Cache size, lifetime and
// file are settled here once, from the endpoints.
TeamNetworkService::TeamNetworkService(HttpService& http, const Endpoints& endpoints,
                                       AuthenticationNetworkService& authentication,
                                       const UserDelegateManager& hooks, IIoService& io, const IClock& clock)
    : client_(http, {.EndpointBaseUrl = endpoints.Leaderboard,
                     .VersionHeader = {{"gameservices-team-version", "3.0.0-preview1"}},
                     .UserToken = authentication.TokenSource()}),
      hooks_(hooks),
      cache_(MinimalInfoCacheConfig(endpoints), io, clock) {}

template <class Response>
Task<Response> TeamNetworkService::Call(std::string path, Json::Object fields, CancellationToken token) {
  // Asked for on each request, so a game id that the hook changes later counts from the next call
  // on. The same value goes into the body and the tag, which keeps the two in agreement.
  const std::string gameId = hooks_.GetGameIdFunc();
  fields.emplace(fields.begin(), "gid", gameId);
  return client_.Call<Response>(std::move(path), GetGameIdTag(gameId), std::move(fields), token);
}

template <class Status>
Task<Status> TeamNetworkService::CallForStatus(std::string path, Json::Object fields,
                                               CancellationToken token) {
  // The co_await needs its own parentheses, or .Status would be looked up on the task instead of
  // on the answer.
  co_return (co_await Call<StatusResponse<Status>>(std::move(path), std::move(fields), token)).Status;
}

Task<CreateTeamResponse> TeamNetworkService::CreateTeamAsync(NewTeam team, std::int64_t userLevel,
                                                             CancellationToken token) {
  // A key's meaning depends on the path: "l" is the logo here but the level in SetLevel. The
  // founder's own level travels as "ul", apart from "mlj", the least level for joining.
  return Call<CreateTeamResponse>("/Team/CreateTeam",
                                  {{"n", team.Name},
                                   {"d", team.Description},
                                   {"l", team.Logo},
                                   {"ec", team.EntryConditions},
                                   {"lg", ToJson(team.Language)},
                                   {"v", ToJson(team.Visibility)},
                                   {"mlj", team.MinLevelToJoin},
                                   {"ul", userLevel}},
                                  token);
}

Task<AddTeamMemberStatus> TeamNetworkService::JoinTeamAsync(std::string teamId, std::int64_t userLevel,
                                                            CancellationToken token) {
  return CallForStatus<AddTeamMemberStatus>("/TeamMember/JoinTeam", {{"tid", teamId}, {"ul", userLevel}},
                                            token);
}

Task<RemoveTeamMemberStatus> TeamNetworkService::QuitCurrentTeamAsync(CancellationToken token) {
  // Names neither team nor player, so nothing but the game's id is in the body.
  return CallForStatus<RemoveTeamMemberStatus>("/TeamMember/QuitCurrentTeam", {}, token);
}

Task<RemoveTeamMemberStatus> TeamNetworkService::RemoveTeamMemberAsync(std::string userId,
                                                                       CancellationToken token) {
  return CallForStatus<RemoveTeamMemberStatus>("/TeamMember/RemoveTeamMember", {{"uid", userId}}, token);
}

Task<UpdateMemberLevelStatus> TeamNetworkService::SetMemberLevelAsync(std::int64_t userLevel,
                                                                      CancellationToken token) {
  return CallForStatus<UpdateMemberLevelStatus>("/TeamMember/SetLevel", {{"l", userLevel}}, token);
}

Task<UpdateTeamStatus> TeamNetworkService::EditTeamAsync(std::string teamId, TeamEdit edit,
                                                         CancellationToken token) {
  const auto status = co_await CallForStatus<UpdateTeamStatus>(edit.Path, {edit.Field}, token);
  // Forgotten only after the answer, since a lookup made while the request was under way could
  // have cached the old name or logo. A refused edit also drops the entry, which costs no more
  // than one new fetch. If the call throws, the entry stays.
  cache_.Remove(teamId);
  co_return status;
}

Task<GetCurrentTeamInfoResponse> TeamNetworkService::GetCurrentTeamInfoAsync(CancellationToken token) {
  auto response = co_await Call<GetCurrentTeamInfoResponse>("/Team/GetCurrentTeamInfo", {}, token);
  // Without a team the optional is empty, and there is nothing to sort.
  if (response.TeamInfo) SortMembers(response.TeamInfo->Members);
  co_return response;
}

Task<GetCurrentTeamMembersResponse> TeamNetworkService::GetCurrentTeamMembersAsync(CancellationToken token) {
  auto response = co_await Call<GetCurrentTeamMembersResponse>("/Team/GetCurrentTeamMembers", {}, token);
  // Sorted whatever the status is; an empty list passes through unchanged.
  SortMembers(response.Members);
  co_return response;
}

Task<GetTeamFullInfoResponse> TeamNetworkService::GetTeamFullInfoAsync(std::string teamId,
                                                                       CancellationToken token) {
  return Call<GetTeamFullInfoResponse>("/Team/GetTeamFullInfo", {{"tid", teamId}}, token);
}

Task<GetAvailableTeamsResponse> TeamNetworkService::GetAvailableTeamsAsync(std::int64_t userLevel,
                                                                           TeamLanguage language,
                                                                           CancellationToken token) {
  return Call<GetAvailableTeamsResponse>("/Team/GetAvailableTeams",
                                         {{"ul", userLevel}, {"lg", ToJson(language)}}, token);
}

Task<SearchTeamsByNameResponse> TeamNetworkService::SearchTeamsByNameAsync(std::string name,
                                                                           CancellationToken token) {
  return Call<SearchTeamsByNameResponse>("/Team/SearchTeamsByName", {{"n", name}}, token);
}

Task<std::vector<TeamMinimalInfo>> TeamNetworkService::GetTeamsMinimalInfoAsync(
    std::vector<std::string> teamIds, CancellationToken token) {
  // The lambda receives just the ids that the cache lacks. It holds this, so the service must
  // outlive a running lookup, and its own copy of the token.
  return cache_.GetRangeOrFetch(std::move(teamIds), [this, token](std::vector<std::string> missing) {
    return FetchTeams(std::move(missing), token);
  });
}

Task<std::vector<TeamMinimalInfo>> TeamNetworkService::FetchTeams(std::vector<std::string> teamIds,
                                                                  CancellationToken token) {
  // All ids go out as one array in a single request, however many are missing.
  auto response = co_await Call<GetTeamsMinimalInfoResponse>("/Team/GetTeamsMinimalInfo",
                                                             {{"tids", Json::ArrayOf(teamIds)}}, token);
  // The move is written out because a member of a local variable is not moved implicitly; without
  // it the whole list would be copied.
  co_return std::move(response.Teams);
}

}  // namespace lorvane::backend
