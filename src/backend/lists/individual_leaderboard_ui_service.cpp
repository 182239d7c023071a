/*
 * Both operations settle whether there is something to show, fetch the scores and check their
 * status, then hand the entries to Show. Show adds the names, builds the rows and replaces the
 * list's contents as its last step, so a failure on the way leaves the old rows in place.
 * Exceptions become failure results in the handlers.
 */
#include "backend/lists/individual_leaderboard_ui_service.h"

#include "backend/leaderboard/failures.h"
#include "backend/leaderboard/leaderboard_network_service.h"
#include "backend/leaderboard/leaderboard_services.h"
#include "backend/lists/ranked_rows.h"
#include "backend/user/authentication_network_service.h"

namespace lorvane::backend {

template <class Entry>
Task<> IndividualLeaderboardUiService::Show(RowList<RankedRow> list, std::vector<Entry> entries,
                                            std::optional<RewardsByRank> rewards, std::string userId,
                                            CancellationToken token) const {
  // The ids keep the order of the entries, and the nameplates come back in that order too, so the
  // two can be joined by position.
  const auto ids = IdsOf(entries, &Entry::Id);
  const auto nameplates = co_await names_->OfPlayers(ids, token);
  // The pinned index counts from 0 while ranks count from 1: with ids a, b, c and the player b,
  // index 1 is pinned and its row shows rank 2. A player who is not among the entries gets no
  // pinned row.
  list.Show(RankedRows(entries, nameplates, rewards), IndexOf(ids, userId), token);
}

Task<ServiceResult<void, PrepareToShowCurrentGroupRankedListError>>
IndividualLeaderboardUiService::PrepareToShowCurrentGroupRankedListAsync(RowList<RankedRow> list,
                                                                         CancellationToken token) const try {
  using Error = PrepareToShowCurrentGroupRankedListError;
  const auto current = co_await seasons_->GetCurrentSeasonInfoAsync(LeaderboardType::Individual, token);
  if (current.IsErr()) co_return SeasonFailure<Error>(current.Error());
  // A reference into `current`, which lives as long as the coroutine, so it stays valid across the
  // awaits below.
  const auto& period = current.Value().CurrentPeriod;
  if (!period) co_return Failure(Error::NoActivePeriod);

  std::string userId = authentication_->GetUserId();
  // The entries of a running period carry no rewards, so the table is fetched separately. A period
  // without a reward id gives an empty table, and the rows then have no reward.
  const RewardsByRank rewards = co_await FetchRewards(network_.Get(), period->RewardId, token);
  const auto group = co_await network_->GetCurrentGroupAsync(current.Value().Season.Id, token);
  if (group.Status != GetGroupScoreStatus::Ok) co_return StatusFailure<Error>(group.Status);
  co_await Show(list, group.GroupScores, rewards, std::move(userId), token);
  co_return Success();
} catch (...) {
  co_return CaughtFailure();
}

Task<ServiceResult<void, PrepareToShowLastPeriodResultRankedListError>>
IndividualLeaderboardUiService::PrepareToShowLastPeriodResultRankedListAsync(RowList<RankedRow> list,
                                                                             int seasonId,
                                                                             CancellationToken token) const
    try {
  using Error = PrepareToShowLastPeriodResultRankedListError;
  if (!co_await hooks_->GetLeaderboardUserEligibilityFunc(token)) co_return Failure(Error::UserNotEligible);
  // Before any login there is no player to ask for, and this throws.
  std::string userId = authentication_->GetUserId();
  const auto result = co_await network_->GetLastPeriodResultAsync(seasonId, token);
  if (result.Status != PeriodResultStatus::Ok) co_return StatusFailure<Error>(result.Status);
  // No table is passed, so each row keeps the reward its entry brought. An empty table would
  // instead clear them all.
  co_await Show(list, result.Scores, std::nullopt, std::move(userId), token);
  co_return Success();
} catch (...) {
  co_return CaughtFailure();
}

}  // namespace lorvane::backend
