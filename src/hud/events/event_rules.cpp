/*
 * Answers, for the moment in Now, whether an event can be joined, whether it still counts and how
 * much time is left. The answers turn on FollowsServer: a leaderboard event with tournament data
 * goes by the server's periods, while other events go by their own dates.
 */
#include "hud/events/event_rules.h"

#include <algorithm>
#include <limits>

namespace lorvane::hud {

using enum WordGameEventType;

bool EventRules::CanRegisterToEvent(const EventData& event) const {
  // An event may begin at the very date on which the last one ends, but not before it, so that
  // joined collection events do not overlap.
  if (event.Type == Collection) return CollectiblesUnlocked && event.BeginDate >= LastRegisteredEventDate;
  return FollowsServer(event) && LeaderboardUnlocked && IsPeriodAlive() && !Tournament->IsErrorStatus();
}

bool EventRules::CanRegisterToUpcomingEvent(const EventData& event) const {
  if (event.Type == Collection) return CanRegisterToEvent(event);
  return FollowsServer(event) && LeaderboardUnlocked && Tournament->NextPeriodInfo &&
         Tournament->NextPeriodInfo->WillBeAlive(event.BeginDate, event.EndDate());
}

bool EventRules::IsAlive(const EventData& event) const {
  if (!FollowsServer(event)) return event.Type != None;
  // An error status keeps a joined tournament going, although the same status stops
  // CanRegisterToEvent from letting the player into a new one.
  return IsPeriodAlive() || Tournament->IsErrorStatus();
}

TimeLeftData EventRules::TimeLeft(const EventData& event) const {
  const Seconds scheduled = event.GetTimeLeft(Now);
  if (!FollowsServer(event)) return {scheduled, event.Type};
  if (Tournament->IsErrorStatus()) return {.TimeSpan = scheduled, .Type = event.Type, .IsSafe = false};
  // The earlier end counts: with 7200 seconds left by the schedule and 3600 in the period, the
  // result is 3600.
  return {std::min(scheduled, TimeLeftInPeriod()), event.Type};
}

TimeToUpcomingData EventRules::TimeToUpcoming(const EventData& event) const {
  if (!FollowsServer(event)) return {event.GetTimeToUpcoming(Now), event.Type};
  const auto next = Tournament->NextPeriodInfo.value_or(contracts::NextPeriodInfo{});
  // A next period that is already alive gives zero, not a negative time since its start.
  return {next.IsAlive(Now) ? 0s : Seconds(next.PeriodStartTime - Now), event.Type};
}

EventData EventRules::ValidateRegistrationData(EventData event) const {
  if (!FollowsServer(event)) return event;
  constexpr Seconds Longest(std::numeric_limits<int>::max());
  const Seconds duration =
      IsPeriodAlive() ? Seconds(Tournament->CurrentPeriodInfo->PeriodEndTime - event.BeginDate) : 0s;
  // Clamped before the cast, since the period may end before the event begins, or too late for an
  // int. An event from Monday 00:00 in a period that ends on Thursday at 12:00 gets 302400
  // seconds.
  event.DurationInSecs = static_cast<int>(std::clamp(duration, Seconds::zero(), Longest).count());
  return event;
}

// Has to hold before the private helpers below are called, as they dereference Tournament without
// a check.
bool EventRules::FollowsServer(const EventData& event) const {
  return event.Type == Leaderboard && Tournament;
}

bool EventRules::IsPeriodAlive() const {
  return Tournament->CurrentPeriodInfo && Tournament->CurrentPeriodInfo->IsAlive(Now);
}

Seconds EventRules::TimeLeftInPeriod() const {
  return IsPeriodAlive() ? Seconds(Tournament->CurrentPeriodInfo->PeriodEndTime - Now) : 0s;
}

}  // namespace lorvane::hud
