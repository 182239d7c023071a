// The calendar of timed events, as it is configured: weekly events and dated ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/events/event_data.h"

namespace lorvane::inline engine {
class JsonReader;
}

namespace lorvane::hud {

using contracts::EventData;
using contracts::WordGameEventTheme;
using contracts::WordGameEventType;

inline constexpr int DaysToSecs = 86400;

// Events with their dates. The order of each list decides ties.
struct EventsSchedule {
  std::vector<EventData> DefaultSchedule;
  std::vector<EventData> ParticularSchedule;

  bool operator==(const EventsSchedule&) const = default;
};

// An event that comes back every week.
struct EventDataConf {
  enum class Day { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

  // "{week}" in it stands for the week, as in "2026-W10", so that each occurrence is announced as a new
  // event.
  std::string Id;
  WordGameEventTheme Theme = WordGameEventTheme::Default;
  WordGameEventType Type = WordGameEventType::None;
  Day DayInWeek = Day::Monday;
  int DurationInDays = 0;

  // Its occurrence in the ISO week of `now`. None for the type None.
  std::optional<EventData> ToEventData(DateTime now) const;
};

// An event of one ISO week.
struct ParticularEventDataConf : EventDataConf {
  int Year = 0;
  int Week = 0;

  std::optional<EventData> ToEventData() const;
};

struct EventSchedule {
  std::vector<EventDataConf> defaultSchedule;
  std::vector<ParticularEventDataConf> particularSchedule;

  static EventSchedule Read(const JsonReader& config);

  // This week's and next week's occurrences, and the dated events that are over before next week is.
  EventsSchedule ToEventSchedule(DateTime now) const;
};

}  // namespace lorvane::hud
