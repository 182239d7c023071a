// Dates as the whole numbers that the profile stores: days, hours or seconds since 1970-01-01.
#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::data::Chrono {

// The day counts of 0001-01-01 and 9999-12-31.
inline constexpr std::int64_t FirstDay = -719'162;
inline constexpr std::int64_t LastDay = 2'932'896;

// A count that lies off the calendar, as a damaged profile may hold, gives the calendar's nearer end.
DateTime FromDays(std::int64_t days);
DateTime FromHours(std::int64_t hours);
DateTime FromSeconds(std::int64_t seconds);

// Rounded to the nearest, halves to even: an evening counts as the next day.
std::int64_t ToDays(DateTime date);
std::int64_t ToHours(DateTime date);
std::int64_t ToSeconds(DateTime date);

// Of the universal time.
std::int64_t NowToDays(const IClock& clock);
std::int64_t NowToHours(const IClock& clock);
std::int64_t NowToSeconds(const IClock& clock);

// 2024-03-07 gives 20240307.
int ToDaysFormattedInInt(DateTime date);

}  // namespace lorvane::data::Chrono
