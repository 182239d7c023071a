// The stored form of the event that the player has joined.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hud/events/event_schedule.h"

namespace lorvane::hud {

// The time of day is not kept: a restored event begins at midnight.
struct EventDataSave {
  // Empty for an event that has no id.
  std::string Id;
  int Theme = 0;
  int Type = 0;
  // The ISO week of its first day, and that day, from 0 for Monday.
  int Year = 0;
  int Week = 0;
  int DayInWeek = 0;
  // Days for a collection event, otherwise seconds.
  int Duration = 0;
  int StockMain = 0;
  int StockAlt = 0;

  static EventDataSave Of(const EventData& event);
  // Throws if the text is no such record, or the event that it describes has no possible dates.
  static EventDataSave Parse(std::string_view text);

  std::string ToJson() const;
  // None for a type that this version does not know.
  std::optional<EventData> ToEventData() const;
};

}  // namespace lorvane::hud
