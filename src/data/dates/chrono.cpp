/*
 * Converts between dates and whole days, hours or seconds since the Unix epoch, through one
 * template for each direction. Counts before the epoch are negative.
 */
#include "data/dates/chrono.h"

#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"

namespace lorvane::data::Chrono {
namespace {

template <class Unit>
DateTime From(std::int64_t count) {
  const DateTime epoch = DateTime::UnixEpoch();
  // The lower bound rounds up and the upper one down, so both lie within what DateTime can hold.
  // Clamping to them before the addition makes an extreme count end near the limit instead of
  // overflowing.
  const std::int64_t first = std::chrono::ceil<Unit>(DateTime() - epoch).count();
  const std::int64_t last = std::chrono::floor<Unit>(DateTime::Max() - epoch).count();
  return epoch + Unit(std::clamp(count, first, last));
}

template <class Unit>
std::int64_t To(DateTime date) {
  // Rounds to the nearest unit rather than down: 18 hours after the epoch is day 1. A tie goes to
  // the even number, so 12 hours is day 0.
  return std::chrono::round<Unit>(date - DateTime::UnixEpoch()).count();
}

}  // namespace

DateTime FromDays(std::int64_t days) { return From<std::chrono::days>(days); }

DateTime FromHours(std::int64_t hours) { return From<std::chrono::hours>(hours); }

DateTime FromSeconds(std::int64_t seconds) { return From<std::chrono::seconds>(seconds); }

std::int64_t ToDays(DateTime date) { return To<std::chrono::days>(date); }

std::int64_t ToHours(DateTime date) { return To<std::chrono::hours>(date); }

std::int64_t ToSeconds(DateTime date) { return To<std::chrono::seconds>(date); }

std::int64_t NowToDays(const IClock& clock) { return ToDays(clock.UtcNow()); }

std::int64_t NowToHours(const IClock& clock) { return ToHours(clock.UtcNow()); }

std::int64_t NowToSeconds(const IClock& clock) { return ToSeconds(clock.UtcNow()); }

// Day 7 of month 3 in year 2001 becomes 20010307, so the numbers sort as the dates do.
int ToDaysFormattedInInt(DateTime date) { return date.Year() * 10'000 + date.Month() * 100 + date.Day(); }

}  // namespace lorvane::data::Chrono
