// Keeps the player registered in the timed event that runs for them, and counts down. See docs/hud.md.
#pragma once

#include <map>
#include <optional>

#include "contracts/events/actual_event.h"
#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"
#include "hud/events/event_rules.h"
#include "hud/events/event_theme.h"

namespace lorvane::hud {

class EventManagerSchedule;
class WordGameEventDataValidator;
class WordGameEventUserData;

// What the last refresh found.
struct EventScheduleData {
  std::optional<EventData> Actual;
  // The next event of each type.
  std::map<WordGameEventType, EventData> Upcoming;
  WordGameEventType FirstUpcomingType = WordGameEventType::None;
};

// Events begin and end only at the start of the scene and at a Refresh, so never in the middle of a level.
class WordGameEventManager final : public AbstractController<>, public contracts::IActualEvent {
 public:
  ReadOnlyReactiveProperty<std::optional<EventData>> ActualEvent() const override { return actual_; }
  bool HasValue() const { return actual_.Value().has_value(); }
  // Of the actual event, or of the last one. It changes just before the event does.
  ReadOnlyReactiveProperty<WordGameEventThemeData> ThemeData() const { return theme_; }
  // Published at every refresh, changed or not.
  ReadOnlyReactiveProperty<EventScheduleData> ScheduleData() const { return scheduleData_; }
  // Both are brought up to date every second.
  ReadOnlyReactiveProperty<TimeLeftData> TimeLeft() const { return timeLeft_; }
  ReadOnlyReactiveProperty<TimeToUpcomingData> TimeToUpcoming() const { return timeToUpcoming_; }

  // Does nothing before the scene has started.
  void Refresh() { forceRefresh_.OnNext({}); }
  // Whether a refresh would find an event now.
  bool QualifyingEventOccuring() const;
  bool QualifyingEventOccuring(WordGameEventType type) const;

 private:
  void InitializeController() override;
  void Recompute();
  std::optional<EventData> FindActualEvent() const;
  EventScheduleData FindScheduleData() const;
  void MoveTo(const std::optional<EventData>& event);
  void SetEvent(const std::optional<EventData>& event);
  void UpdateTimeLeft();
  void UpdateTimeToUpcoming();

  Inject<EventManagerSchedule> schedule_{*this};
  Inject<WordGameEventUserData> record_{*this};
  Inject<WordGameEventDataValidator> validator_{*this};
  Inject<WordGameEventDataList> themes_{*this};

  Subject<Unit> forceRefresh_;
  ReactiveProperty<std::optional<EventData>> actual_;
  ReactiveProperty<WordGameEventThemeData> theme_;
  ReactiveProperty<EventScheduleData> scheduleData_;
  ReactiveProperty<TimeLeftData> timeLeft_;
  ReactiveProperty<TimeToUpcomingData> timeToUpcoming_;
};

}  // namespace lorvane::hud
