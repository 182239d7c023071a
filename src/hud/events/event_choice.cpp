/*
 * Decides which event runs now and which ones follow, from a schedule of dated events and a weekly
 * one. Dated events go first: a weekly event gives way to a dated one that begins before it ends.
 * Nothing is stored here; the time and the conditions come in with the rules.
 */
#include "hud/events/event_choice.h"

namespace lorvane::hud {
namespace {

// The first match in list order is taken, whatever its dates.
std::optional<EventData> ActiveIn(const std::vector<EventData>& events, const EventRules& rules) {
  for (const EventData& event : events) {
    if (event.IsActive(rules.Now) && rules.CanRegisterToEvent(event))
      return rules.ValidateRegistrationData(event);
  }
  return std::nullopt;
}

// Events of no length are skipped: a search that starts from their end would find them again.
const EventData* NextIn(const std::vector<EventData>& events, DateTime after, const EventRules& rules) {
  const EventData* next = nullptr;
  for (const EventData& event : events) {
    if (event.DurationInSecs < 1 || !event.IsUpcoming(after) || !rules.CanRegisterToUpcomingEvent(event))
      continue;
    // The comparison is strict, so of two events with the same beginning the one listed first
    // stays.
    if (!next || event.BeginDate < next->BeginDate) next = &event;
  }
  return next;
}

// A dated event on Friday displaces a weekly one that ends on Sunday, but one that begins exactly
// at that end does not.
bool Displaces(const EventData* dated, const EventData& weekly) {
  return dated && dated->BeginDate < weekly.EndDate();
}

const EventData* NextIn(const EventsSchedule& schedule, DateTime after, const EventRules& rules) {
  const EventData* dated = NextIn(schedule.ParticularSchedule, after, rules);
  const EventData* weekly = NextIn(schedule.DefaultSchedule, after, rules);
  return !weekly || Displaces(dated, *weekly) ? dated : weekly;
}

}  // namespace

std::optional<EventData> ChooseActualEvent(const EventsSchedule& schedule,
                                           const std::optional<EventData>& registered,
                                           const EventRules& rules) {
  // An event the player is registered for is kept while it is active and alive, even if a dated
  // one has begun since.
  if (registered && registered->IsActive(rules.Now) && rules.IsAlive(*registered)) return registered;
  if (auto dated = ActiveIn(schedule.ParticularSchedule, rules)) return dated;

  auto weekly = ActiveIn(schedule.DefaultSchedule, rules);
  // A weekly event already under way is dropped too if a dated one will begin before its end, so
  // there may be no event until then.
  if (weekly && Displaces(NextIn(schedule.ParticularSchedule, rules.Now, rules), *weekly))
    return std::nullopt;
  return weekly;
}

std::vector<EventData> ListUpcomingEvents(const EventsSchedule& schedule, const EventRules& rules) {
  std::vector<EventData> upcoming;
  DateTime after = rules.Now;
  // Each search starts near the end of the last find: after an event from 10:00 to 11:00 it goes
  // on from 10:59:59, so one that begins at 10:30 is passed over and one at 11:00 is found.
  while (const EventData* next = NextIn(schedule, after, rules)) {
    upcoming.push_back(*next);
    // An event may begin at the very moment the one before it ends.
    after = next->EndDate() - 1s;
  }
  return upcoming;
}

}  // namespace lorvane::hud
