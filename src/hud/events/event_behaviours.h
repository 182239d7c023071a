// Components that make a piece of a screen follow the timed events.
#pragma once

#include <vector>

#include "contracts/events/event_data.h"
#include "engine/scene/component.h"
#include "hud/events/event_timer_text.h"

namespace lorvane::inline engine {
class Image;
class Label;
}  // namespace lorvane::inline engine

namespace lorvane::hud {

class WordGameEventManager;

// A countdown for one type of event. Its object shows only while there is time to count.
class EventCountdown : public Component {
 public:
  EventCountdown(contracts::WordGameEventType type, Ref<Label> text,
                 WordGameEventTimerLocalizationData wording = {});

 protected:
  // A time of another type is ignored.
  void Show(contracts::WordGameEventType type, Seconds time);

  Inject<WordGameEventManager> events_{*this};
  contracts::WordGameEventType type_;

 private:
  Ref<Label> text_;
  WordGameEventTimerLocalizationData wording_;
};

// To the end of the running event.
class WordGameTimeLeftBehaviour final : public EventCountdown {
 public:
  using EventCountdown::EventCountdown;

 private:
  void OnInjected() override;
};

// To the beginning of the next one.
class WordGameTimeToUpcomingBehaviour final : public EventCountdown {
 public:
  using EventCountdown::EventCountdown;

 private:
  void OnInjected() override;
};

// Swaps two sets of images for as long as an event of one type runs.
class WordGameEventImagesDisplayBehaviour final : public Component {
 public:
  WordGameEventImagesDisplayBehaviour(contracts::WordGameEventType type,
                                      std::vector<Ref<Image>> activatedByEvent,
                                      std::vector<Ref<Image>> disabledByEvent);

 private:
  void OnInjected() override;

  Inject<WordGameEventManager> events_{*this};
  contracts::WordGameEventType type_;
  std::vector<Ref<Image>> activatedByEvent_;
  std::vector<Ref<Image>> disabledByEvent_;
};

}  // namespace lorvane::hud
