// The schedule that the event manager follows. It is drawn up once, when the game scene is made.
#pragma once

#include <optional>

#include "engine/core/inject.h"
#include "engine/core/reactive_property.h"
#include "hud/events/event_schedule.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::hud {

class EventManagerSchedule final : public Injectable {
 public:
  // Empty in a scene that has no EventSchedule.
  ReadOnlyReactiveProperty<std::optional<EventsSchedule>> Schedule() const { return schedule_; }

  // The manager sees it at its next Refresh.
  void AddParticularEvent(const EventData& event);

 private:
  void OnInjected() override;

  InjectOptional<EventSchedule> configured_{*this};
  Inject<IClock> clock_{*this};
  ReactiveProperty<std::optional<EventsSchedule>> schedule_;
};

}  // namespace lorvane::hud
