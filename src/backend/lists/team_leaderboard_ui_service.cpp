/*
 * Each operation finds the player's team, fetches scores, checks the status and then fills its
 * lists. Team rows are named through OfTeams and pinned by the team's id; member rows go through
 * ShowMembers, which names players and pins by the user's id. In the two league operations the
 * team list is shown first and the members follow.
 */
#include "backend/lists/team_leaderboard_ui_service.h"

#include "backend/leaderboard/failures.h"
#include "backend/leaderboard/leaderboard_services.h"
#include "backend/leaderboard/team_leaderboard_network_service.h"
#include "backend/lists/ranked_rows.h"
#include "backend/team/team_service.h"
#include "backend/user/authentication_network_service.h"

namespace lorvane::backend {

template <class Entry>
Task<> TeamLeaderboardUiService::ShowMembers(RowList<RankedMemberRow> list, std::vector<Entry> entries,
                                             CancellationToken token) const {
  const auto ids = IdsOf(entries, &Entry::Id);
  const auto nameplates = co_await names_->OfPlayers(ids, token);
  // Member rewards come from a hook, not from the period's configuration. As a table is passed, it
  // replaces any reward an entry of a finished period brought, and a place the table lacks gets
  // none.
  const RewardsByRank rewards = co_await hooks_->GetTeamLeaderboardMemberRewardsFunc(token);
  list.Show(RankedRows(entries, nameplates, rewards), IndexOf(ids, authentication_->GetUserId()), token);
}

Task<ServiceResult<void, PrepareToShowCurrentTeamGroupRankedListError>>
TeamLeaderboardUiService::PrepareToShowCurrentTeamGroupRankedList(LeagueLists lists,
                                                                  CancellationToken token) const try {
  using Error = PrepareToShowCurrentTeamGroupRankedListError;
  const auto current = co_await seasons_->GetCurrentSeasonInfoAsync(LeaderboardType::Team, token);
  if (current.IsErr()) co_return SeasonFailure<Error>(current.Error());
  const auto& period = current.Value().CurrentPeriod;
  // Checked before the team's id is read, so a season with no running period reports
  // NoActivePeriod even to a player without a team.
  if (!period) co_return Failure(Error::NoActivePeriod);
  const auto teamId = co_await teams_->GetCurrentTeamIdAsync(token);
  if (teamId.IsErr()) co_return TeamFailure<Error>(teamId.Error());
  const auto group =
      co_await network_->GetCurrentGroupAsync(current.Value().Season.Id, teamId.Value(), token);
  if (group.Status != GetGroupScoreStatus::Ok) co_return StatusFailure<Error>(group.Status);

  const auto ids = IdsOf(group.TeamScores, &GroupScore::Id);
  const auto nameplates = co_await names_->OfTeams(ids, token);
  // Team rewards are read through LeaderboardNetworkService, the same source as for the players'
  // ranking. This must succeed before the teams are shown.
  const RewardsByRank rewards = co_await FetchRewards(configuration_.Get(), period->RewardId, token);
  lists.Teams.Show(RankedRows(group.TeamScores, nameplates, rewards), IndexOf(ids, teamId.Value()), token);
  co_await ShowMembers(lists.Members, group.MemberScores, token);
  co_return Success();
} catch (...) {
  co_return CaughtFailure();
}

Task<ServiceResult<void, PrepareToShowLastPeriodTeamResultRankedListError>>
TeamLeaderboardUiService::PrepareToShowLastPeriodTeamResultRankedList(LeagueLists lists, int seasonId,
                                                                      CancellationToken token) const try {
  using Error = PrepareToShowLastPeriodTeamResultRankedListError;
  // Reading the team's id passes the gate, so no separate eligibility check is made here.
  const auto teamId = co_await teams_->GetCurrentTeamIdAsync(token);
  if (teamId.IsErr()) co_return TeamFailure<Error>(teamId.Error());
  const auto result = co_await network_->GetLastPeriodResultAsync(seasonId, teamId.Value(), token);
  if (result.Status != PeriodResultStatus::Ok) co_return StatusFailure<Error>(result.Status);

  const auto ids = IdsOf(result.TeamScores, &RankedScore::Id);
  const auto nameplates = co_await names_->OfTeams(ids, token);
  // Without a table the rows keep the rewards that came with the finished period's entries.
  lists.Teams.Show(RankedRows(result.TeamScores, nameplates), IndexOf(ids, teamId.Value()), token);
  co_await ShowMembers(lists.Members, result.MemberScores, token);
  co_return Success();
} catch (...) {
  co_return CaughtFailure();
}

Task<ServiceResult<void, PrepareToShowTopLeaderboardRankedListError>>
TeamLeaderboardUiService::PrepareToShowTopLeaderboardRankedList(RowList<RankedRow> list,
                                                                CancellationToken token) const try {
  using Error = PrepareToShowTopLeaderboardRankedListError;
  const auto teamId = co_await teams_->GetCurrentTeamIdAsync(token);
  // Having no team is no obstacle here, so only the other errors end the operation.
  if (teamId.IsErr() && teamId.Error().Error != GetCurrentTeamInfoError::NotInTeam) {
    co_return SameFailure<Error>(teamId.Error());
  }
  // For a player without a team TryUnwrap gives no id, so the request names no team and, further
  // down, IndexOf pins no row.
  const auto top = co_await network_->GetTopLeaderboardAsync(teamId.TryUnwrap(), token);
  // TeamNotRanked also brings a list to show. If the team's id is not in it, no row is pinned.
  if (top.Status != GetTopLeaderboardStatus::Ok && top.Status != GetTopLeaderboardStatus::TeamNotRanked) {
    co_return StatusFailure<Error>(top.Status);
  }

  const auto ids = IdsOf(top.TeamScores, &RankedScore::Id);
  const auto nameplates = co_await names_->OfTeams(ids, token);
  // The empty table is passed on purpose: it leaves every row without a reward, even if its entry
  // brought one. Leaving the argument out would keep the entries' own rewards, as in the last
  // period's list.
  list.Show(RankedRows(top.TeamScores, nameplates, RewardsByRank()), IndexOf(ids, teamId.TryUnwrap()), token);
  co_return Success();
} catch (...) {
  co_return CaughtFailure();
}

}  // namespace lorvane::backend
