// Picks, from a schedule, the event that runs for the player and those that come next.
#pragma once

#include <optional>
#include <vector>

#include "hud/events/event_rules.h"

namespace lorvane::hud {

// The registered event while it lasts, else a dated event, else a weekly one that no dated event would cut
// short.
std::optional<EventData> ChooseActualEvent(const EventsSchedule& schedule,
                                           const std::optional<EventData>& registered,
                                           const EventRules& rules);

// The events that the player will go through, one after the other. One that overlaps the event before it is
// passed over.
std::vector<EventData> ListUpcomingEvents(const EventsSchedule& schedule, const EventRules& rules);

}  // namespace lorvane::hud
