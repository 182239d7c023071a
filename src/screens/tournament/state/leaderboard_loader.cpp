/*
 * Turns the server's answers into the LeaderboardInfo that the screens show. LoadStatus has to run
 * first: it stores the user id that LoadResult later looks for, and its answer is what LoadInfo
 * decides on. LoadInfo then picks a pending result or the current season, which in turn falls back
 * on the next period or the next season. Unwrap turns a failed call into a LeaderboardLoadFailure;
 * LoadPosition and GetCurrentPeriod give nullopt instead. After each awaited answer the token is
 * checked before the answer is used.
 */
#include "screens/tournament/state/leaderboard_loader.h"

#include <algorithm>
#include <stdexcept>

#include "backend/user/user_service.h"
#include "contracts/events/actual_event.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "screens/shared/server_values.h"

namespace lorvane::screens {
namespace {

using backend::LeaderboardType;
using backend::UserStatus;

// With more than this left to play in their group, the player is not held up by an old result.
constexpr std::chrono::hours EndOfPeriod{1};

template <class Error>
LeaderboardState StateAfter(Error error) {
  // The branch is compiled for this error type alone, so the other error enums need no
  // NoActivePeriod. The answer still ends in a thrown failure, but one that carries None instead
  // of an error state.
  if constexpr (std::same_as<Error, backend::GetCurrentSeasonInfoError>) {
    if (error == Error::NoActivePeriod) return LeaderboardState::None;
  }
  if (error == Error::ServiceUnavailable) return LeaderboardState::ServerMaintenance;
  return error == Error::InnerException ? LeaderboardState::ServiceError : LeaderboardState::InnerError;
}

template <class T, class Error>
T Unwrap(const backend::ServiceResult<T, Error>& answer, const CancellationToken& token) {
  // Cancellation comes before the look at the answer, so an abandoned load ends as cancelled and
  // does not log or throw a server failure.
  token.ThrowIfCancellationRequested();
  if (answer.IsOk()) return answer.Value();
  log::Error("{}", answer.Error().ToString());
  throw LeaderboardLoadFailure(StateAfter(answer.Error().Error), answer.Error().IsFailureToReach());
}

// Takes the different season types of the services, as long as they have these three fields. The
// chest targets are parsed as JSON out of LocalizationKey, and an empty one gives the default
// targets.
template <class Season>
LeaderboardInfo InfoOf(const Season& season, LeaderboardState state) {
  return {.State = state,
          .SeasonId = season.Id,
          .SeasonName = GetSeasonName(season.StartDate),
          .ChestsConfigs = GetConf(season.LocalizationKey)};
}

}  // namespace

Task<backend::GetUserStatusResponse> LeaderboardLoader::LoadStatus(CancellationToken token) {
  // Asked once and then kept. If the call fails, Unwrap throws before the assignment, so the next
  // LoadStatus asks again.
  if (!userId_) userId_ = Unwrap(co_await userService_->GetUserIdAsync(token), token);
  co_return Unwrap(co_await leaderboardService_->GetUserStatusAsync(std::nullopt, token), token);
}

Task<LeaderboardInfo> LeaderboardLoader::LoadInfo(backend::GetUserStatusResponse status,
                                                  CancellationToken token) {
  const bool isInGroup = HasFlags(status.UserStatus, UserStatus::AlreadyInGroupThisPeriod);
  if (!HasFlags(status.UserStatus, UserStatus::PreviousPeriodResultAvailable))
    co_return co_await GetCurrentSeasonInfo(isInGroup, token);

  // A reference into the coroutine's own copy of the status, so the removal below does not reach
  // the caller.
  std::vector<int>& seasonIds = status.PendingResultSeasonIds;
  if (seasonIds.empty()) throw std::runtime_error("No seasonId for pending result");
  // The number of season ids picks the result: with three ids it is the one at 2. If there is no
  // such result, at() throws.
  const backend::PendingResult pending = status.PendingResults.at(seasonIds.size() - 1);

  bool hasActivePeriod = false;
  if (isInGroup) {
    const auto period = co_await GetCurrentPeriod(token);
    // The result is put aside only for another period than its own, with more than an hour to go:
    // 61 minutes are enough, exactly 60 are not. A period that could not be fetched counts as
    // none, and the result is shown.
    hasActivePeriod = period && period->Id != pending.PeriodId && period->RemainingTime > EndOfPeriod;
  }

  // Only the latest result is ever shown. The others are dropped, unpaid.
  if (!hasActivePeriod) seasonIds.pop_back();
  // With ids 4, 5 and 6, a shown result leaves 6 out, and 4 and 5 are marked as displayed; with an
  // active period all three are. The calls are not awaited and hang on the controller's lifetime,
  // so cancelling this load does not stop them.
  for (const int seasonId : seasonIds)
    Tasks.Forget(leaderboardService_->SetResultDisplayedAsync(seasonId, Lifetime()));

  if (hasActivePeriod) co_return co_await GetCurrentSeasonInfo(isInGroup, token);
  co_return co_await LoadResult(pending.SeasonId, token);
}

Task<std::optional<LeaderboardPosition>> LeaderboardLoader::LoadPosition(CancellationToken token) {
  const auto place = co_await leaderboardService_->GetCurrentGroupUserInfoAsync(token);
  token.ThrowIfCancellationRequested();
  if (place.IsOk()) co_return LeaderboardPosition{.Position = place.Value().Rank};
  log::Error("{}", place.Error().ToString());
  co_return std::nullopt;
}

Task<std::optional<backend::CurrentPeriodInfo>> LeaderboardLoader::GetCurrentPeriod(CancellationToken token) {
  const auto current =
      co_await configurationService_->GetCurrentSeasonInfoAsync(LeaderboardType::Individual, token);
  token.ThrowIfCancellationRequested();
  // A failure is not thrown here, because LoadInfo can still go on with the pending result.
  co_return current.IsOk() ? current.Value().CurrentPeriod : std::nullopt;
}

Task<LeaderboardInfo> LeaderboardLoader::GetCurrentSeasonInfo(bool isInGroup, CancellationToken token) {
  const auto answer =
      co_await configurationService_->GetCurrentSeasonInfoAsync(LeaderboardType::Individual, token);
  token.ThrowIfCancellationRequested();
  // Has to be caught before Unwrap, which would log it and throw it as InnerError.
  if (answer.IsErr() && answer.Error().Error == backend::GetCurrentSeasonInfoError::NoActiveSeason)
    co_return co_await LoadNextSeasonInfo(token);

  using enum LeaderboardState;
  const auto current = Unwrap(answer, token);
  if (const auto& period = current.CurrentPeriod) {
    const bool hasEvent = events_->ActualEventType() == contracts::WordGameEventType::Leaderboard;
    // The event is looked at first, so a player who is in a group still gets NotInEvent while
    // another event runs.
    LeaderboardInfo info = InfoOf(current.Season, !hasEvent ? NotInEvent : isInGroup ? InGroup : NotInGroup);
    // The server sends the time left, which is fixed here to a moment on the clock: two hours left
    // at 10:00 give an end at 12:00.
    info.CurrentPeriodInfo = {.Id = period->Id, .PeriodEndTime = clock_->Now() + period->RemainingTime};
    co_return info;
  }
  // Reached only without a running period. The start time set here is what LeaderboardRetries
  // counts down to.
  if (const auto& period = current.NextPeriod) {
    LeaderboardInfo info = InfoOf(current.Season, None);
    info.NextPeriodInfo = PeriodIn(period->TimeToStart, period->Duration);
    co_return info;
  }
  co_return LeaderboardInfo{.State = None};
}

Task<LeaderboardInfo> LeaderboardLoader::LoadNextSeasonInfo(CancellationToken token) {
  const auto answer =
      co_await configurationService_->GetNextSeasonInfoAsync(LeaderboardType::Individual, token);
  token.ThrowIfCancellationRequested();
  LeaderboardInfo info{.State = LeaderboardState::None};
  // No next season is an ordinary answer, so it leaves before Unwrap could throw. A season without
  // periods ends the same way, in None with no next period.
  if (answer.IsErr() && answer.Error().Error == backend::GetNextSeasonInfoError::NoNextSeason) co_return info;

  const backend::NextSeason season = Unwrap(answer, token);
  if (season.Periods.empty()) co_return info;
  const backend::Period& first = season.Periods.front();
  // The start comes from the server's countdown, and only the length from the first period's
  // dates: a day to wait and dates three days apart give a start in one day and an end in four.
  info.NextPeriodInfo = PeriodIn(season.TimeToStart, Seconds(first.EndDate.time_since_epoch()) -
                                                         Seconds(first.StartDate.time_since_epoch()));
  co_return info;
}

Task<LeaderboardInfo> LeaderboardLoader::LoadResult(int seasonId, CancellationToken token) {
  const auto season = Unwrap(co_await configurationService_->GetSeasonInfoAsync(seasonId, token), token);
  const auto result = Unwrap(co_await leaderboardService_->GetLastPeriodResultAsync(seasonId, token), token);

  // Throws if LoadStatus has not stored the id yet.
  const auto own = std::ranges::find(result.Scores, userId_.value(), &backend::RankedScore::Id);
  if (own == result.Scores.end()) throw std::runtime_error("Cannot find user in result");

  LeaderboardInfo info = InfoOf(season, LeaderboardState::HasResult);
  // UserPosition is the place in the list counted from one, so index 4 gives 5; Rank is the
  // server's own figure and is passed on beside it.
  info.ResultInfo = {.Reward = ReadReward(own->Reward),
                     .NbUserInGroup = static_cast<int>(result.Scores.size()),
                     .UserPosition = static_cast<int>(own - result.Scores.begin()) + 1,
                     .Rank = own->Rank,
                     .Score = own->Score};
  co_return info;
}

contracts::NextPeriodInfo LeaderboardLoader::PeriodIn(Seconds timeToStart, Seconds duration) const {
  // Both ends rest on one reading of the clock, so they lie exactly the duration apart.
  const DateTime start = clock_->Now() + timeToStart;
  return {start, start + duration};
}

}  // namespace lorvane::screens
