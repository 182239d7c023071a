/*
 * Holds the decisions on the tournament's state that need no server: which records survive a
 * change of state, which refreshes are dropped and how long to wait for the next one. Apart from
 * the failure count in LeaderboardRetries, the results depend on the arguments alone.
 */
#include "screens/tournament/state/leaderboard_rules.h"

#include <stdexcept>

#include "backend/wire/enums.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "screens/shared/retry_delay.h"

namespace lorvane::screens {

std::string ToString(const LeaderboardInfo& info) { return "State: " + backend::EnumText(info.State); }

LeaderboardInfo WithState(LeaderboardInfo info, LeaderboardState state) {
  info.State = state;
  info.ServerOutOfReach = false;
  info.CurrentPeriodInfo.reset();
  info.NextPeriodInfo.reset();
  info.PeriodsLeftBehind = true;
  return info;
}

LeaderboardInfo AfterFailure(LeaderboardInfo info, LeaderboardState failure) {
  // WithState sets PeriodsLeftBehind, so the flag has to be cleared after it, not before.
  info = WithState(std::move(info), failure);
  info.PeriodsLeftBehind = false;
  return info;
}

LeaderboardChestsConfig GetConf(std::string_view json) {
  if (json.empty()) return DefaultChests;
  try {
    const JsonReader targets = JsonReader::Parse(json, "chests");
    return {targets.Get("c1", 0), targets.Get("c2", 0), targets.Get("c3", 0), targets.Get("tc", 0)};
  } catch (const JsonError&) {
    log::Error("cannot read LeaderboardChestsConfig: {}", json);
    log::Exception(std::current_exception());
    return DefaultChests;
  }
}

LeaderboardRefreshReason GetRefreshReasonFromServiceUpdateReason(contracts::ServiceUpdateReason reason) {
  switch (reason) {
    case contracts::ServiceUpdateReason::ServiceError: return LeaderboardRefreshReason::ServiceError;
    case contracts::ServiceUpdateReason::ServerMaintenance:
      return LeaderboardRefreshReason::ServerMaintenance;
    case contracts::ServiceUpdateReason::NotInTeam: return LeaderboardRefreshReason::Retry;
  }
  // Reached by a value outside the enum's cases above, such as a cast number.
  throw std::out_of_range("reason");
}

bool IsDropped(LeaderboardRefreshReason reason, LeaderboardState state) {
  // Debug gets through in both waiting states.
  if (reason == LeaderboardRefreshReason::Debug) return false;
  return (state == LeaderboardState::WaitForResult && reason != LeaderboardRefreshReason::LoadResult) ||
         (state == LeaderboardState::ResultDisplayed && reason != LeaderboardRefreshReason::PostResult);
}

std::optional<Seconds> LeaderboardRetries::DelayAfter(const LeaderboardInfo& info, DateTime now) {
  // The count is raised before it is used, so the first failure asks for RetryDelay(1). Unknown is
  // not counted, and goes on to reset the count.
  if (info.IsErrorState() && info.State != LeaderboardState::Unknown) return RetryDelay(++failures_);
  // Keeps the count as it is: after two failures this gives RetryDelay(2) again, and without a
  // failure no refresh.
  if (info.State == LeaderboardState::ResultDisplayed)
    return failures_ > 0 ? std::optional(RetryDelay(failures_)) : std::nullopt;

  failures_ = 0;
  if (info.State != LeaderboardState::None || !info.NextPeriodInfo) return std::nullopt;
  // The cast cuts towards zero, so a start less than a second ago still gives 0 and an immediate
  // refresh, while an older one gives none.
  const Seconds untilStart =
      std::chrono::duration_cast<std::chrono::seconds>(info.NextPeriodInfo->PeriodStartTime - now);
  return untilStart >= 0s ? std::optional(untilStart) : std::nullopt;
}

}  // namespace lorvane::screens
