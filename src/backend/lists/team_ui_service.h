// Fills the lists of teams to join and the list of the player's team mates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/lists/row_list.h"
#include "backend/lists/rows.h"
#include "backend/service/service_result.h"
#include "backend/team/team_errors.h"
#include "engine/core/inject.h"

namespace lorvane::backend {

class AuthenticationNetworkService;
class ITeamService;
class NameDirectory;

using PrepareToShowSuggestedTeamsListError = GetAvailableTeamsError;
using PrepareToShowCurrentTeamMembersListError = GetCurrentTeamMembersError;

// No operation throws. After a failure the list is as it was.
class TeamUiService : public Injectable {
 public:
  Task<ServiceResult<void, PrepareToShowSuggestedTeamsListError>> PrepareToShowSuggestedTeamsListAsync(
      RowList<TeamRow> list, std::int64_t userLevel, TeamLanguage language, CancellationToken token) const;
  Task<ServiceResult<void>> PrepareToShowSearchedByNameTeamsListAsync(RowList<TeamRow> list, std::string name,
                                                                      CancellationToken token) const;
  // The player's own row is pinned.
  Task<ServiceResult<void, PrepareToShowCurrentTeamMembersListError>>
  PrepareToShowCurrentTeamMembersListAsync(RowList<TeamMemberRow> list, CancellationToken token) const;

 private:
  template <class E>
  Task<ServiceResult<void, E>> ShowTeams(RowList<TeamRow> list,
                                         Task<ServiceResult<std::vector<TeamBasicInfo>, E>> request,
                                         CancellationToken token) const;

  Inject<ITeamService> teams_{*this};
  Inject<AuthenticationNetworkService> authentication_{*this};
  Inject<NameDirectory> names_{*this};
};

}  // namespace lorvane::backend
