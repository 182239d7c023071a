// Which events a player may join, and how long they last, at one moment.
#pragma once

#include <optional>

#include "contracts/tournament/leaderboard_state.h"
#include "hud/events/event_schedule.h"

namespace lorvane::hud {

struct TimeLeftData {
  Seconds TimeSpan{};
  WordGameEventType Type = WordGameEventType::None;
  // False while the tournament's server cannot confirm the time.
  bool IsSafe = true;

  bool operator==(const TimeLeftData&) const = default;
};

struct TimeToUpcomingData {
  // Negative when the server knows of no next tournament.
  Seconds TimeSpan{};
  WordGameEventType Type = WordGameEventType::None;

  bool operator==(const TimeToUpcomingData&) const = default;
};

// Collection events follow the profile alone; tournaments follow the server's periods.
struct EventRules {
  DateTime Now;
  bool CollectiblesUnlocked = false;
  bool LeaderboardUnlocked = false;
  // The day on which the last event that the player joined ends.
  DateTime LastRegisteredEventDate;
  std::optional<contracts::LeaderboardInfo> Tournament;

  bool CanRegisterToEvent(const EventData& event) const;
  bool CanRegisterToUpcomingEvent(const EventData& event) const;
  // Whether an event that was joined still counts.
  bool IsAlive(const EventData& event) const;
  TimeLeftData TimeLeft(const EventData& event) const;
  TimeToUpcomingData TimeToUpcoming(const EventData& event) const;
  // The event as it is to be registered: a tournament ends exactly when its period does.
  EventData ValidateRegistrationData(EventData event) const;

 private:
  bool FollowsServer(const EventData& event) const;
  bool IsPeriodAlive() const;
  Seconds TimeLeftInPeriod() const;
};

}  // namespace lorvane::hud
