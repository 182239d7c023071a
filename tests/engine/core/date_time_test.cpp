/*
 * Checks dates at their edges: the ends of the calendar, short months, ISO weeks around New Year
 * and malformed text. The last test sets a time zone for the process, to check local time against
 * UTC, and its fixture puts the old zone back.
 */
#include "engine/core/date_time.h"

#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/clock.h"

namespace lorvane {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, SpansTheWholeCalendarAndNoMore) {
  EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31T23:59:59");
  EXPECT_EQ(DateTime().UnixSeconds(), -62'135'596'800);
  // One millisecond before the epoch rounds down to second -1, not towards 0.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).UnixSeconds(), -1);
  EXPECT_THROW(DateTime() - 1us, std::out_of_range);
  EXPECT_THROW(DateTime::Max() + 1us, std::out_of_range);
  EXPECT_THROW(DateTime().AddMonths(-1), std::out_of_range);
  // So many days do not fit once turned into smaller units, and must be refused, not wrapped
  // round.
  EXPECT_THROW(DateTime().AddDays(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
  EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
}

TEST(DateTime, AddingMonthsKeepsTheTimeAndClampsTheDay) {
  const DateTime date(2024, 1, 31, 8, 30);
  // 31 January becomes 29 February in a leap year, 28 February a year later, and 30 November two
  // months back.
  EXPECT_EQ(date.AddMonths(1), DateTime(2024, 2, 29, 8, 30));
  EXPECT_EQ(date.AddMonths(13), DateTime(2025, 2, 28, 8, 30));
  EXPECT_EQ(date.AddMonths(-2), DateTime(2023, 11, 30, 8, 30));
}

TEST(DateTime, IsoWeeksAroundNewYear) {
  // An ISO week belongs to the year of its Thursday: Sunday 3 January 2021 follows Thursday 31
  // December 2020, so it falls in week 53 of 2020.
  const struct {
    DateTime Date;
    DayOfWeek Weekday;
    int Year, Week;
  } cases[] = {
      {{2021, 1, 3, 23}, DayOfWeek::Sunday, 2020, 53},
      {{2021, 1, 4}, DayOfWeek::Monday, 2021, 1},
      {{2024, 12, 30}, DayOfWeek::Monday, 2025, 1},
      {{2026, 12, 31}, DayOfWeek::Thursday, 2026, 53},
      {{1, 1, 1}, DayOfWeek::Monday, 1, 1},
      {{9999, 12, 31}, DayOfWeek::Friday, 9999, 52},
  };
  for (const auto& [date, weekday, year, week] : cases) {
    SCOPED_TRACE(date.ToString());
    EXPECT_EQ(date.DayOfWeek(), weekday);
    EXPECT_EQ(date.IsoYear(), year);
    EXPECT_EQ(date.IsoWeek(), week);
    // Both sides give the week's Monday, for that first case 28 December 2020.
    EXPECT_EQ(DateTime::FromIsoWeek(year, week), date.StartOfIsoWeek());
  }
}

TEST(DateTime, ParsesOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse("2026-03-02"), DateTime(2026, 3, 2));
  EXPECT_EQ(DateTime::Parse("2026-03-02T10:05"), DateTime(2026, 3, 2, 10, 5));
  EXPECT_EQ(DateTime::Parse("2026-03-02T10:05:30.25Z"), DateTime(2026, 3, 2, 10, 5, 30) + 250ms);
  for (const char* text : {"", "2026-3-2", "2026-13-01", "2026-02-30", "0000-01-01", "2026-03-02T24:00",
                           "2026-03-02T1", "2026-03-02T10:05:30+01:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

class CentralEurope : public testing::Test {
 protected:
  CentralEurope() {
    // Copied, because setenv may invalidate what getenv returned. Empty means that TZ was not set.
    if (const char* zone = std::getenv("TZ")) previous_ = zone;
    // The rule is spelled out, so no time zone database is needed. tzset makes the C library read
    // it.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~CentralEurope() override {
    previous_ ? setenv("TZ", previous_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

TEST_F(CentralEurope, TheClockFollowsTheChangeToSummerTime) {
  ManualClock clock({2026, 3, 29, 1, 30});
  EXPECT_EQ(clock.UtcNow(), DateTime(2026, 3, 29, 0, 30));
  // UTC goes from 0:30 to 1:30, while local clocks skip from 2:00 to 3:00, so 1:30 becomes 3:30.
  clock.Advance(1h);
  EXPECT_EQ(clock.Now(), DateTime(2026, 3, 29, 3, 30));
  // An hour less would fall before the first date, so the result stays there.
  EXPECT_EQ(ToUniversalTime(DateTime()), DateTime());
}

}  // namespace
}  // namespace lorvane
