/*
 * Checks the conversion between dates and counts of days, hours and seconds, including its
 * rounding and its limits.
 */
#include "data/dates/chrono.h"

#include <limits>

#include <gtest/gtest.h>

namespace lorvane::data::Chrono {
namespace {

TEST(Chrono, RoundsToTheNearestWithHalvesToEven) {
  // Noon on the first day is 0.5 and goes to the even 0, while noon on the next is 1.5 and goes to
  // 2. Before 1970 the same rule takes -1.5 to -2.
  const std::pair<DateTime, std::int64_t> days[] = {
      {{1970, 1, 1, 12}, 0}, {{1970, 1, 1, 12, 1}, 1}, {{1970, 1, 2, 12}, 2},    {{1969, 12, 30, 12}, -2},
      {{2022, 1, 1}, 18993}, {DateTime(), FirstDay},   {{9999, 12, 31}, LastDay}};
  for (const auto& [date, expected] : days) EXPECT_EQ(ToDays(date), expected) << date.ToString();
  EXPECT_EQ(ToHours({1970, 1, 1, 2, 30}), 2);
  EXPECT_EQ(ToHours({1970, 1, 1, 3, 30}), 4);
  // The written form is not rounded: 23:00 still belongs to the 7th.
  EXPECT_EQ(ToDaysFormattedInInt({2024, 3, 7, 23}), 20240307);
}

TEST(Chrono, CountsLeadBackToDatesAndNeverOffTheCalendar) {
  // This date lies past 2038, so its seconds do not fit in a signed 32-bit number.
  const DateTime date(2040, 2, 29, 17);
  EXPECT_EQ(FromHours(ToHours(date)), date);
  EXPECT_EQ(FromSeconds(ToSeconds(date)), date);
  EXPECT_EQ(FromDays(FirstDay), DateTime());
  // Counts beyond the calendar stop at its last or first date.
  EXPECT_EQ(FromDays(std::numeric_limits<std::int64_t>::max()), DateTime(9999, 12, 31));
  EXPECT_EQ(FromSeconds(std::numeric_limits<std::int64_t>::min()), DateTime());
}

}  // namespace
}  // namespace lorvane::data::Chrono
