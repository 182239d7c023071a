/*
 * Dates the configured calendar once, on injection, and lets single events be added afterwards.
 */
#include "hud/events/event_manager_schedule.h"

#include "engine/core/clock.h"

namespace lorvane::hud {

void EventManagerSchedule::OnInjected() {
  if (configured_) schedule_.SetValue(configured_->ToEventSchedule(clock_->Now()));
}

void EventManagerSchedule::AddParticularEvent(const EventData& event) {
  // Without a configured calendar this starts an empty schedule, so Schedule() has a value from
  // then on.
  EventsSchedule schedule = schedule_.Value().value_or(EventsSchedule{});
  schedule.ParticularSchedule.push_back(event);
  schedule_.SetValue(std::move(schedule));
}

}  // namespace lorvane::hud
