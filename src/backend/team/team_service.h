// Everything a player does with teams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/service/service_result.h"
#include "backend/team/team_errors.h"
#include "backend/team/team_records.h"
#include "engine/core/task.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::backend {

enum class QuitTeamResult { Ok = 1, OwnerChanged = 2, LastMemberLeft = 4 };

// Each operation first checks that teams are unlocked and logs in if need be. None throws.
class ITeamService {
 public:
  template <class T, class E>
  using Operation = Task<ServiceResult<T, E>>;
  using Edit = Operation<void, UpdateTeamError>;

  virtual ~ITeamService() = default;

  virtual Operation<TeamFullInfo, CreateTeamError> CreateTeamAsync(NewTeam team, std::int64_t userLevel,
                                                                   CancellationToken token) = 0;
  virtual Operation<void, JoinTeamError> JoinTeamAsync(std::string teamId, std::int64_t userLevel,
                                                       CancellationToken token) = 0;
  virtual Operation<QuitTeamResult, QuitTeamError> QuitTeamAsync(CancellationToken token) = 0;
  virtual Operation<void, KickTeamMemberError> KickTeamMemberAsync(std::string userId,
                                                                   CancellationToken token) = 0;
  virtual Operation<void, SetMemberLevelError> SetMemberLevelAsync(std::int64_t userLevel,
                                                                   CancellationToken token) = 0;

  virtual Operation<TeamInfoWithMembers, GetCurrentTeamInfoError> GetCurrentTeamInfoAsync(
      CancellationToken token) = 0;
  // Asks the server only when the id is not remembered.
  virtual Operation<std::string, GetCurrentTeamInfoError> GetCurrentTeamIdAsync(CancellationToken token) = 0;
  virtual Operation<std::vector<TeamMember>, GetCurrentTeamMembersError> GetCurrentTeamMembersAsync(
      CancellationToken token) = 0;

  virtual Operation<TeamFullInfo, GetTeamFullInfoError> GetTeamFullInfoAsync(std::string teamId,
                                                                             CancellationToken token) = 0;
  virtual Operation<std::vector<TeamBasicInfo>, GetAvailableTeamsError> GetSuggestedTeamsAsync(
      std::int64_t userLevel, TeamLanguage language, CancellationToken token) = 0;
  virtual Operation<std::vector<TeamBasicInfo>, GenericError> SearchTeamsByNameAsync(
      std::string name, CancellationToken token) = 0;

  virtual Edit SetTeamNameAsync(std::string name, CancellationToken token) = 0;
  virtual Edit SetTeamDescriptionAsync(std::string description, CancellationToken token) = 0;
  virtual Edit SetTeamLogoAsync(std::string logo, CancellationToken token) = 0;
  virtual Edit SetTeamMinLevelToJoinAsync(std::int64_t minLevelToJoin, CancellationToken token) = 0;
  virtual Edit SetTeamVisibilityAsync(TeamVisibility visibility, CancellationToken token) = 0;
};

// Binds ITeamService, TeamNetworkService and TeamDelegateManager.
void TeamServiceInstaller(Container& container);

}  // namespace lorvane::backend
