// A date and time of day on the Gregorian calendar, from year 1 to year 9999.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::inline engine {

// The distance between two dates. Converts implicitly to Seconds.
using TimeSpan = std::chrono::microseconds;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// It carries no time zone: whether it is local or universal is the holder's knowledge, and IClock converts.
// Whatever would leave the calendar throws std::out_of_range.
class DateTime {
 public:
  // Midnight on 1 January of year 1, the earliest date.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Max();
  static DateTime UnixEpoch();
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  // Midnight on the Monday of an ISO 8601 week.
  static DateTime FromIsoWeek(int isoYear, int week);
  // "2026-03-02", or that followed by "T10:00", "T10:00:30" or "T10:00:30.25", and perhaps by "Z".
  static std::optional<DateTime> Parse(std::string_view text);
  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  TimeSpan TimeOfDay() const;

  // Midnight of this day, of this month's first day and of this week's Monday.
  DateTime Date() const;
  DateTime StartOfMonth() const;
  DateTime StartOfIsoWeek() const;

  int IsoYear() const;
  int IsoWeek() const;

  // Rounded down.
  std::int64_t UnixSeconds() const;
  std::int64_t UnixMilliseconds() const;

  DateTime AddDays(std::int64_t days) const;
  // A day that the new month lacks becomes its last day.
  DateTime AddMonths(int months) const;

  template <class Rep, class Period>
  DateTime operator+(std::chrono::duration<Rep, Period> duration) const {
    return Add(duration);
  }
  template <class Rep, class Period>
  DateTime operator-(std::chrono::duration<Rep, Period> duration) const {
    return Add(-WideSpan(duration));
  }
  template <class Rep, class Period>
  DateTime& operator+=(std::chrono::duration<Rep, Period> duration) {
    return *this = Add(duration);
  }
  TimeSpan operator-(DateTime earlier) const { return sinceYearOne_ - earlier.sinceYearOne_; }

  auto operator<=>(const DateTime&) const = default;

  // "2026-03-02T10:00:00".
  std::string ToString() const;

 private:
  // Takes any duration without overflowing, and is exact over the whole calendar.
  using WideSpan = std::chrono::duration<long double, std::micro>;

  DateTime Add(WideSpan span) const;
  std::chrono::year_month_day Civil() const;

  TimeSpan sinceYearOne_{};
};

}  // namespace lorvane::inline engine
