/*
 * Builds the league and team records from what the service reports. Each league starts from a
 * blank one holding a state and a season, and gains only the fields that its state needs, so
 * nothing lingers from an earlier state. Waits become dates counted from the time passed in, which
 * the controller's timers then watch.
 */
#include "screens/teams/state/team_info.h"

#include <algorithm>

namespace lorvane::screens {
namespace {

using namespace std::chrono_literals;

// A device whose clock is ahead by less than this is taken to agree with the service.
constexpr std::chrono::seconds ClockTolerance = 60s;
// Keeps whatever the service says inside the calendar.
constexpr std::chrono::seconds LongestWait = std::chrono::years(100);

DateTime After(DateTime now, std::chrono::seconds wait) {
  // A negative wait is kept, down to the limit: it gives a past date, which counts as due. A wait
  // of 200 years is cut to 100.
  return now + std::clamp(wait, -LongestWait, LongestWait);
}

DateTime EndOf(const backend::CurrentPeriodInfo& period, DateTime now) {
  const DateTime counted = After(now, period.RemainingTime);
  const DateTime announced = After(DateTime::UnixEpoch(), period.EndDate.time_since_epoch());
  // With the device at 12:00:30 and 600 seconds left, counted is 12:10:30. If 12:10:00 was
  // announced, the 30 seconds between are within tolerance and the announced date is used. When
  // counted is 60 seconds or more later, or not later at all, it stands, so the countdown lasts as
  // long as the service said.
  return counted > announced && counted - announced < ClockTolerance ? announced : counted;
}

TeamLeagueInfo InState(TeamLeaderboardState state, int seasonId) {
  TeamLeagueInfo league;
  league.State = state;
  league.SeasonId = seasonId;
  return league;
}

}  // namespace

TeamLeagueInfo TeamLeagueInfo::Active(int seasonId, const backend::CurrentPeriodInfo& period, DateTime now) {
  TeamLeagueInfo league = InState(TeamLeaderboardState::Active, seasonId);
  league.PeriodInfo = period;
  league.CurrentPeriodEndPeriodDateTime = EndOf(period, now);
  return league;
}

TeamLeagueInfo TeamLeagueInfo::Ready(int seasonId, const backend::CurrentPeriodInfo& period, DateTime now) {
  TeamLeagueInfo league = Active(seasonId, period, now);
  league.State = TeamLeaderboardState::ActiveButNotRegistered;
  return league;
}

TeamLeagueInfo TeamLeagueInfo::WaitingForResult() { return InState(TeamLeaderboardState::WaitForResult, 0); }

TeamLeagueInfo TeamLeagueInfo::WithResult(int seasonId, TeamLeagueResultInfo result) {
  TeamLeagueInfo league = InState(TeamLeaderboardState::HasResult, seasonId);
  league.ResultInfo = std::move(result);
  return league;
}

TeamLeagueInfo TeamLeagueInfo::NextPeriodAvailable(int seasonId, std::chrono::seconds timeToStart,
                                                   DateTime now) {
  TeamLeagueInfo league = InState(TeamLeaderboardState::None, seasonId);
  league.NextPeriodStartDateTime = After(now, timeToStart);
  return league;
}

TeamLeagueInfo TeamLeagueInfo::ChangeState(TeamLeaderboardState state) const {
  // The period, dates and result are dropped, so read them before the change if they are still
  // needed.
  return InState(state, SeasonId);
}

bool TeamLeagueInfo::IsRunning() const {
  return State == TeamLeaderboardState::Active || State == TeamLeaderboardState::ActiveButNotRegistered;
}

TeamInfo TeamInfo::Of(TeamState state) {
  TeamInfo info;
  info.State = state;
  return info;
}

TeamInfo TeamInfo::InTeam(const backend::TeamBasicInfo& team, bool isLeader, TeamLeagueInfo league) {
  return {TeamState::Online, isLeader, team, std::nullopt, std::move(league)};
}

TeamInfo TeamInfo::InTeam(const backend::TeamFullInfo& team, bool isLeader, TeamLeagueInfo league) {
  // The full record fills both fields, so IsInATeam and TeamId work whichever overload built the
  // value.
  return {TeamState::Online, isLeader, team, team, std::move(league)};
}

bool TeamInfo::IsError() const {
  // Unknown and None are not errors, so locked teams cause no retries.
  return State == TeamState::ServerMaintenance || State == TeamState::ServiceError ||
         State == TeamState::InnerError;
}

}  // namespace lorvane::screens
