/*
 * Keeps the event that runs for the player and the ones to come, and publishes both with their
 * countdowns. Each signal of forceRefresh_ runs Recompute, which moves to the chosen event and
 * then draws up the schedule data. Changes of event go through SetEvent, which keeps the theme,
 * the stored record and the published event in step.
 */
#include "hud/events/word_game_event_manager.h"

#include "hud/events/event_choice.h"
#include "hud/events/event_manager_schedule.h"
#include "hud/events/word_game_event_data_validator.h"
#include "hud/events/word_game_event_user_data.h"

namespace lorvane::hud {
namespace {

constexpr Seconds Tick = 1s;

// Tells a new round from the same one when ids are equal: the current event has to be over, and
// the other has to begin after it did.
bool IsLaterOccurrence(const EventData& event, const EventData& current, DateTime now) {
  return current.IsFinished(now) && event.BeginDate > current.BeginDate;
}

}  // namespace

void WordGameEventManager::InitializeController() {
  // The stored event is restored before the first refresh, so that MoveTo compares its choice with
  // what the player had already joined.
  SetEvent(record_->GetRegisteredEvent());
  forceRefresh_.Subscribe([this] { Recompute(); }).AddTo(Disposable);
  Refresh();

  // Merged with the event itself, so that a change updates the countdown at once and not at the
  // next tick.
  Interval(Tick).Merge(actual_.AsUnit()).Subscribe([this] { UpdateTimeLeft(); }).AddTo(Disposable);
  Interval(Tick)
      .Merge(scheduleData_.AsUnit())
      .Subscribe([this] { UpdateTimeToUpcoming(); })
      .AddTo(Disposable);
}

bool WordGameEventManager::QualifyingEventOccuring() const { return FindActualEvent().has_value(); }

bool WordGameEventManager::QualifyingEventOccuring(WordGameEventType type) const {
  const auto event = FindActualEvent();
  return event && event->Type == type;
}

void WordGameEventManager::Recompute() {
  // Has to come first: it changes the record that FindScheduleData reads again through
  // FindActualEvent.
  MoveTo(FindActualEvent());
  scheduleData_.SetValueAndForceNotify(FindScheduleData());
}

std::optional<EventData> WordGameEventManager::FindActualEvent() const {
  const EventRules rules = validator_->Rules();
  const auto registered = record_->GetRegisteredEvent();
  if (const auto schedule = schedule_->Schedule().Value())
    return ChooseActualEvent(*schedule, registered, rules);
  // With no schedule to choose from, a registered event simply runs until its own dates end.
  return registered && registered->IsActive(rules.Now) ? registered : std::nullopt;
}

EventScheduleData WordGameEventManager::FindScheduleData() const {
  EventScheduleData data{.Actual = FindActualEvent()};
  const auto schedule = schedule_->Schedule().Value();
  if (!schedule) return data;
  for (const EventData& event : ListUpcomingEvents(*schedule, validator_->Rules())) {
    // Has to be set before the insertion below, since an empty map is what marks the first event.
    if (data.Upcoming.empty()) data.FirstUpcomingType = event.Type;
    // Keeps the first event of each type: from a collection, a leaderboard and another collection
    // event, the last is dropped.
    data.Upcoming.try_emplace(event.Type, event);
  }
  return data;
}

void WordGameEventManager::MoveTo(const std::optional<EventData>& event) {
  const std::optional<EventData> current = actual_.Value();
  if (event && current && event->Id == current->Id) {
    // A weekly event may keep its id from one week to the next, but not its stocks.
    if (!IsLaterOccurrence(*event, *current, validator_->Rules().Now)) return;
    // Going through no event clears the record before the same id is registered again.
    SetEvent(std::nullopt);
  }
  // With no event before or after, nothing is touched, so idle refreshes do not clear the record
  // again and again.
  if (event || current) SetEvent(event);
}

void WordGameEventManager::SetEvent(const std::optional<EventData>& event) {
  if (event) {
    // Theme and record are set before actual_, so that whoever reacts to the new event finds both
    // already matching it. When the event is cleared, the last theme stays.
    theme_.SetValue(themes_->FindTheme(event->Theme, event->Type));
    record_->RegisterEvent(*event);
  } else {
    record_->ClearRegisterEvent();
  }
  actual_.SetValue(event);
}

void WordGameEventManager::UpdateTimeLeft() {
  const std::optional<EventData>& event = actual_.Value();
  timeLeft_.SetValue(event ? validator_->Rules().TimeLeft(*event) : TimeLeftData{});
}

void WordGameEventManager::UpdateTimeToUpcoming() {
  const EventScheduleData& data = scheduleData_.Value();
  // With nothing upcoming the map is empty, so the search fails whatever the type says and a
  // default value is published.
  const auto first = data.Upcoming.find(data.FirstUpcomingType);
  timeToUpcoming_.SetValue(first == data.Upcoming.end() ? TimeToUpcomingData{}
                                                        : validator_->Rules().TimeToUpcoming(first->second));
}

}  // namespace lorvane::hud
