// The timed event that the player is taking part in.
#pragma once

#include <optional>

#include "contracts/events/event_data.h"
#include "engine/core/reactive_property.h"

namespace lorvane::contracts {

class IActualEvent {
 public:
  virtual ~IActualEvent() = default;

  virtual ReadOnlyReactiveProperty<std::optional<EventData>> ActualEvent() const = 0;

  // None between events.
  WordGameEventType ActualEventType() const {
    const auto event = ActualEvent().Value();
    return event ? event->Type : WordGameEventType::None;
  }
};

}  // namespace lorvane::contracts
