/*
 * Words a countdown in one of two texts, depending on whether at least a day is left.
 */
#include "hud/events/event_timer_text.h"

#include <algorithm>

#include <fmt/format.h>

namespace lorvane::hud {
namespace {

std::string TwoDigits(auto duration) { return fmt::format("{:02}", duration.count()); }

}  // namespace

WordGameEventTimerLocalizationData WordGameEventTimerLocalizationData::EndsIn() {
  return {Text("Timer/EndsIn/Short"), Text("Timer/EndsIn/Long")};
}

WordGameEventTimerLocalizationData WordGameEventTimerLocalizationData::StartsIn() {
  return {Text("Timer/StartsIn/Short"), Text("Timer/StartsIn/Long")};
}

LocalizedString WordGameEventTimerLocalizationData::LocalizeTimer(Seconds time) const {
  // Clamped first, then cut to whole seconds: 59.9 seconds read as 59.
  const auto whole = std::chrono::floor<std::chrono::seconds>(std::max(time, Seconds::zero()));
  const auto days = std::chrono::floor<std::chrono::days>(whole);
  // The days are taken off first, because hh_mm_ss would otherwise count them as hours. So 90000
  // seconds give 1 day and "01" hour, and 86399 give "23", "59" and "59" in the short text.
  const std::chrono::hh_mm_ss rest(whole - days);
  if (days.count() >= 1) return TimerLongLocalizedString.With(days.count(), TwoDigits(rest.hours()));
  return TimerShortLocalizedString.With(TwoDigits(rest.hours()), TwoDigits(rest.minutes()),
                                        TwoDigits(rest.seconds()));
}

}  // namespace lorvane::hud
