#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>

namespace lorvane::inline engine {
namespace {

TimeSpan UtcOffsetAt(DateTime utc) {
  const std::time_t instant = utc.UnixSeconds();
  std::tm fields{};
  localtime_r(&instant, &fields);
  return std::chrono::seconds(fields.tm_gmtoff);
}

DateTime Shift(DateTime time, TimeSpan offset) {
  return time + std::clamp(offset, DateTime() - time, DateTime::Max() - time);
}

}  // namespace

DateTime ToLocalTime(DateTime utc) { return Shift(utc, UtcOffsetAt(utc)); }

DateTime ToUniversalTime(DateTime local) {
  // The offset belongs to the instant being sought; a first guess lands near enough to look it up.
  const DateTime guess = Shift(local, -UtcOffsetAt(local));
  return Shift(local, -UtcOffsetAt(guess));
}

DateTime SystemClock::UtcNow() const {
  return DateTime::UnixEpoch() + std::chrono::system_clock::now().time_since_epoch();
}

}  // namespace lorvane::inline engine
