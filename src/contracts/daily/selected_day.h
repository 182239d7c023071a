// The day whose daily puzzle the player has chosen in the calendar.
#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace lorvane::contracts {

using SelectedDay = std::optional<DateTime>;

class ICalendarSelection {
 public:
  virtual ~ICalendarSelection() = default;

  virtual SelectedDay LastSelectedDay() const = 0;
};

}  // namespace lorvane::contracts
