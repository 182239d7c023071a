// The team service's calls, and the cache of teams' names and emblems.
#pragma once

#include <string>
#include <vector>

#include "backend/cache/cache.h"
#include "backend/team/team_responses.h"
#include "backend/wire/service_client.h"
#include "engine/core/lifecycle.h"

namespace lorvane::backend {

class AuthenticationNetworkService;
struct UserDelegateManager;

// One change to the player's team.
struct TeamEdit {
  static TeamEdit Name(std::string name) { return {"/Team/SetTeamName", {"n", name}}; }
  static TeamEdit Description(std::string text) { return {"/Team/SetTeamDescription", {"d", text}}; }
  static TeamEdit Logo(std::string logo) { return {"/Team/SetTeamLogo", {"l", logo}}; }
  static TeamEdit MinLevelToJoin(std::int64_t level) {
    return {"/Team/SetTeamMinLevelToJoin", {"mlj", level}};
  }
  static TeamEdit Visibility(TeamVisibility value) {
    return {"/Team/SetTeamVisibility", {"v", ToJson(value)}};
  }

  std::string Path;
  Json::Member Field;
};

// The player must be logged in. Statuses are passed on as they come; any other failure throws.
class TeamNetworkService final : public IDisposable {
 public:
  TeamNetworkService(HttpService& http, const Endpoints& endpoints,
                     AuthenticationNetworkService& authentication, const UserDelegateManager& hooks,
                     IIoService& io, const IClock& clock);

  Task<CreateTeamResponse> CreateTeamAsync(NewTeam team, std::int64_t userLevel, CancellationToken token);
  Task<AddTeamMemberStatus> JoinTeamAsync(std::string teamId, std::int64_t userLevel,
                                          CancellationToken token);
  Task<RemoveTeamMemberStatus> QuitCurrentTeamAsync(CancellationToken token);
  Task<RemoveTeamMemberStatus> RemoveTeamMemberAsync(std::string userId, CancellationToken token);
  Task<UpdateMemberLevelStatus> SetMemberLevelAsync(std::int64_t userLevel, CancellationToken token);
  // The id only says which cached team to forget.
  Task<UpdateTeamStatus> EditTeamAsync(std::string teamId, TeamEdit edit, CancellationToken token);

  // In both, members are sorted by level, the highest first, then by seniority.
  Task<GetCurrentTeamInfoResponse> GetCurrentTeamInfoAsync(CancellationToken token);
  Task<GetCurrentTeamMembersResponse> GetCurrentTeamMembersAsync(CancellationToken token);

  Task<GetTeamFullInfoResponse> GetTeamFullInfoAsync(std::string teamId, CancellationToken token);
  Task<GetAvailableTeamsResponse> GetAvailableTeamsAsync(std::int64_t userLevel, TeamLanguage language,
                                                         CancellationToken token);
  Task<SearchTeamsByNameResponse> SearchTeamsByNameAsync(std::string name, CancellationToken token);
  // Asks only for the teams that are not cached. Match the result by id.
  Task<std::vector<TeamMinimalInfo>> GetTeamsMinimalInfoAsync(std::vector<std::string> teamIds,
                                                              CancellationToken token);

  void Dispose() override { cache_.Dispose(); }

 private:
  // Every request begins with the game's id.
  template <class Response>
  Task<Response> Call(std::string path, Json::Object fields, CancellationToken token);
  template <class Status>
  Task<Status> CallForStatus(std::string path, Json::Object fields, CancellationToken token);
  Task<std::vector<TeamMinimalInfo>> FetchTeams(std::vector<std::string> teamIds, CancellationToken token);

  ServiceClient client_;
  const UserDelegateManager& hooks_;
  Cache<TeamMinimalInfo> cache_;
};

}  // namespace lorvane::backend
