// Fills the tournament's list, and pins the player's own row.
#pragma once

#include "backend/leaderboard/leaderboard_delegate_manager.h"
#include "backend/leaderboard/leaderboard_errors.h"
#include "backend/lists/row_list.h"
#include "backend/lists/rows.h"
#include "backend/service/service_result.h"
#include "engine/core/inject.h"

namespace lorvane::backend {

class AuthenticationNetworkService;
class ILeaderboardConfigurationService;
class LeaderboardNetworkService;
class NameDirectory;

using PrepareToShowCurrentGroupRankedListError = GetCurrentGroupUserInfoError;
enum class PrepareToShowLastPeriodResultRankedListError {
  NoResultToDisplay = 2,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};

// Neither operation throws. After a failure the list is as it was.
class IndividualLeaderboardUiService : public Injectable {
 public:
  Task<ServiceResult<void, PrepareToShowCurrentGroupRankedListError>>
  PrepareToShowCurrentGroupRankedListAsync(RowList<RankedRow> list, CancellationToken token) const;
  // This one does not log in: the season's id comes from a status, which has. Before any login it sends
  // nothing.
  Task<ServiceResult<void, PrepareToShowLastPeriodResultRankedListError>>
  PrepareToShowLastPeriodResultRankedListAsync(RowList<RankedRow> list, int seasonId,
                                               CancellationToken token) const;

 private:
  template <class Entry>
  Task<> Show(RowList<RankedRow> list, std::vector<Entry> entries, std::optional<RewardsByRank> rewards,
              std::string userId, CancellationToken token) const;

  Inject<ILeaderboardConfigurationService> seasons_{*this};
  Inject<LeaderboardNetworkService> network_{*this};
  Inject<AuthenticationNetworkService> authentication_{*this};
  Inject<LeaderboardDelegateManager> hooks_{*this};
  Inject<NameDirectory> names_{*this};
};

}  // namespace lorvane::backend
