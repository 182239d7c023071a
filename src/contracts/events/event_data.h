// A timed event. Its dates are local.
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/seconds.h"

namespace lorvane::contracts {

enum class WordGameEventType { None, Collection, Leaderboard };
enum class WordGameEventTheme { Default, Pimbel, Kestrine, Lorvane, DraventaFlat, Clover };

struct EventData {
  std::string Id;
  WordGameEventTheme Theme = WordGameEventTheme::Default;
  WordGameEventType Type = WordGameEventType::None;
  DateTime BeginDate;
  // With the default of 0 the end equals the beginning, so the event is never active.
  int DurationInSecs = 0;

  DateTime EndDate() const;

  bool IsUpcoming(DateTime now) const { return now < BeginDate; }
  bool IsStarted(DateTime now) const { return now >= BeginDate; }
  bool IsFinished(DateTime now) const { return now >= EndDate(); }
  // The beginning is included and the end is not. An event that begins at 12:00:00 and lasts 60
  // seconds is active at 12:00:59 and finished at 12:01:00.
  bool IsActive(DateTime now) const { return IsStarted(now) && !IsFinished(now); }

  // Neither is ever negative.
  Seconds GetTimeLeft(DateTime now) const;
  Seconds GetTimeToUpcoming(DateTime now) const;

  bool operator==(const EventData&) const = default;
};

}  // namespace lorvane::contracts
