// How a countdown is worded.
#pragma once

#include "engine/core/seconds.h"
#include "engine/text/localized_string.h"

namespace lorvane::hud {

struct WordGameEventTimerLocalizationData {
  // Under a day: hours, minutes and seconds.
  LocalizedString TimerShortLocalizedString = Text("Timer/Short");
  // From a day up: days and hours.
  LocalizedString TimerLongLocalizedString = Text("Timer/Long");

  // "Ends in ..." and "Starts in ...", where the default is the bare time.
  static WordGameEventTimerLocalizationData EndsIn();
  static WordGameEventTimerLocalizationData StartsIn();

  // A negative time reads as zero.
  LocalizedString LocalizeTimer(Seconds time) const;
};

}  // namespace lorvane::hud
