/*
 * Ties scene objects to the streams of the event manager. The countdowns switch their object on
 * and off and write the time left, and the image component swaps two sets. Each subscribes in
 * OnInjected and holds on to its subscriptions through Disposable.
 */
#include "hud/events/event_behaviours.h"

#include "engine/text/localized_label.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/events/word_game_event_manager.h"

namespace lorvane::hud {
namespace {

// No event at all and an event of another type both give false.
Observable<bool> Runs(const WordGameEventManager& events, WordGameEventType type) {
  return events.ActualEvent().Select(
      [type](const std::optional<EventData>& event) { return event && event->Type == type; });
}

void Enable(const std::vector<Ref<Image>>& images, bool enabled) {
  // Empty references in the list are skipped.
  for (const Ref<Image>& image : images) {
    if (image) image->SetEnabled(enabled);
  }
}

}  // namespace

EventCountdown::EventCountdown(WordGameEventType type, Ref<Label> text,
                               WordGameEventTimerLocalizationData wording)
    : type_(type), text_(std::move(text)), wording_(std::move(wording)) {}

// This only ever hides the object, at zero or below. Showing it again is left to the subscriptions
// that the derived classes make in OnInjected.
void EventCountdown::Show(WordGameEventType type, Seconds time) {
  if (type != type_) return;
  ShowText(*text_, wording_.LocalizeTimer(time));
  if (time <= 0s) Object().SetActive(false);
}

void WordGameTimeLeftBehaviour::OnInjected() {
  Runs(*events_, type_).Subscribe([this](bool runs) { Object().SetActive(runs); }).AddTo(Disposable);
  events_->TimeLeft()
      .Subscribe([this](const TimeLeftData& left) { Show(left.Type, left.TimeSpan); })
      .AddTo(Disposable);
}

void WordGameTimeToUpcomingBehaviour::OnInjected() {
  // An upcoming event of this type shows the object, and a schedule without one hides it, whatever
  // the countdown last said.
  events_->ScheduleData()
      .Subscribe([this](const EventScheduleData& schedule) {
        Object().SetActive(schedule.Upcoming.contains(type_));
      })
      .AddTo(Disposable);
  events_->TimeToUpcoming()
      .Subscribe([this](const TimeToUpcomingData& wait) { Show(wait.Type, wait.TimeSpan); })
      .AddTo(Disposable);
}

WordGameEventImagesDisplayBehaviour::WordGameEventImagesDisplayBehaviour(
    WordGameEventType type, std::vector<Ref<Image>> activatedByEvent, std::vector<Ref<Image>> disabledByEvent)
    : type_(type),
      activatedByEvent_(std::move(activatedByEvent)),
      disabledByEvent_(std::move(disabledByEvent)) {}

void WordGameEventImagesDisplayBehaviour::OnInjected() {
  Runs(*events_, type_)
      .Subscribe([this](bool runs) {
        // The sets are always opposite: while the event runs the first is on and the second off,
        // and with no event it is the other way round.
        Enable(activatedByEvent_, runs);
        Enable(disabledByEvent_, !runs);
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::hud
