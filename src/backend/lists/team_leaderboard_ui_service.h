// Fills the league's two lists and the list of the top teams, and pins the player's own rows.
#pragma once

#include "backend/leaderboard/leaderboard_delegate_manager.h"
#include "backend/lists/row_list.h"
#include "backend/lists/rows.h"
#include "backend/service/service_result.h"
#include "engine/core/inject.h"

namespace lorvane::backend {

class AuthenticationNetworkService;
class ILeaderboardConfigurationService;
class ITeamService;
class LeaderboardNetworkService;
class NameDirectory;
class TeamLeaderboardNetworkService;

enum class PrepareToShowCurrentTeamGroupRankedListError {
  GameIdNotFound = 1,
  SeasonNotFound = 2,
  GroupNotFound = 3,
  PeriodFinished = 4,
  SeasonFinished = 5,
  InvalidConfiguration = 6,
  TeamHasNotPlayedThisPeriod = 7,
  NoActivePeriod = 8,
  NotInTeam = 9,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};

enum class PrepareToShowLastPeriodTeamResultRankedListError {
  NoResultToDisplay = 2,
  NotInTeam = 3,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};

enum class PrepareToShowTopLeaderboardRankedListError {
  NotEnabled = 3,
  Error = 99,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};

struct LeagueLists {
  RowList<RankedRow> Teams;
  // Of the player's own team.
  RowList<RankedMemberRow> Members;
};

// No operation throws. After a failure a list is as it was; but the teams are shown before the members' names
// are asked for, so theirs may be new.
class TeamLeaderboardUiService : public Injectable {
 public:
  Task<ServiceResult<void, PrepareToShowCurrentTeamGroupRankedListError>>
  PrepareToShowCurrentTeamGroupRankedList(LeagueLists lists, CancellationToken token) const;
  Task<ServiceResult<void, PrepareToShowLastPeriodTeamResultRankedListError>>
  PrepareToShowLastPeriodTeamResultRankedList(LeagueLists lists, int seasonId, CancellationToken token) const;
  // Also for a player who has no team.
  Task<ServiceResult<void, PrepareToShowTopLeaderboardRankedListError>> PrepareToShowTopLeaderboardRankedList(
      RowList<RankedRow> list, CancellationToken token) const;

 private:
  template <class Entry>
  Task<> ShowMembers(RowList<RankedMemberRow> list, std::vector<Entry> entries,
                     CancellationToken token) const;

  Inject<ILeaderboardConfigurationService> seasons_{*this};
  Inject<ITeamService> teams_{*this};
  Inject<LeaderboardNetworkService> configuration_{*this};
  Inject<TeamLeaderboardNetworkService> network_{*this};
  Inject<AuthenticationNetworkService> authentication_{*this};
  Inject<LeaderboardDelegateManager> hooks_{*this};
  Inject<NameDirectory> names_{*this};
};

}  // namespace lorvane::backend
