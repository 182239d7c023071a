/*
 * A date is one count of whole microseconds since midnight on 1 January of year 1, and the
 * calendar fields, the time of day and the weeks are worked out from it on demand. Fields become a
 * count in the constructor, which checks them with IsValid first, while durations go through Add,
 * which checks the sum. The count thus stays from zero up to, but not including, CalendarLength,
 * and the remainders taken of it rely on its never being negative.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace lorvane::inline engine {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr int DaysInWeek = 7;
constexpr int MonthsInYear = 12;
constexpr int MondayToThursday = 3;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr TimeSpan CalendarLength = chrono::sys_days(chrono::year(LastYear + 1) / 1 / 1) - FirstDay;

bool Within(std::int64_t value, int first, int last) { return value >= first && value <= last; }

bool IsValid(int year, int month, int day, int hour, int minute, int second) {
  // The month is checked before the day because DaysInMonth throws on a bad month, and Parse needs
  // false here and not an exception.
  return Within(year, 1, LastYear) && Within(month, 1, MonthsInYear) &&
         Within(day, 1, DateTime::DaysInMonth(year, month)) && Within(hour, 0, 23) && Within(minute, 0, 59) &&
         Within(second, 0, 59);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text has the pattern's shape, in which '0' stands for any digit.
bool HasShape(std::string_view text, std::string_view pattern) {
  return std::ranges::equal(text, pattern, [](char c, char p) { return p == '0' ? IsDigit(c) : c == p; });
}

// Digits beyond the end of the text count as zeros.
int NumberAt(std::string_view text, std::size_t start, std::size_t length) {
  int number = 0;
  // The fraction "25" read over six places gives 250000 microseconds, and a date without a time
  // gives hour 0. Characters are not checked here, so HasShape must have accepted the text first.
  for (std::size_t i = start; i < start + length; ++i)
    number = number * 10 + (i < text.size() ? text[i] - '0' : 0);
  return number;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!IsValid(year, month, day, hour, minute, second)) {
    throw std::out_of_range(
        fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  sinceYearOne_ = chrono::sys_days(chrono::year(year) / month / day) - FirstDay + chrono::hours(hour) +
                  chrono::minutes(minute) + chrono::seconds(second);
}

DateTime DateTime::Max() { return DateTime() + (CalendarLength - TimeSpan(1)); }

DateTime DateTime::UnixEpoch() { return {1970, 1, 1}; }

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) { return UnixEpoch() + chrono::seconds(seconds); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  return UnixEpoch() + chrono::milliseconds(milliseconds);
}

DateTime DateTime::FromIsoWeek(int isoYear, int week) {
  const DateTime alwaysInFirstWeek(isoYear, 1, 4);
  // 4 January 2026 is a Sunday whose week starts on 29 December 2025, so week 10, nine weeks on,
  // starts on 2 March. A week number past the year's end runs on into the next year.
  return alwaysInFirstWeek.StartOfIsoWeek().AddDays((std::int64_t{week} - 1) * DaysInWeek);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view Longest = "0000-00-00T00:00:00.000000000";
  // The Z is dropped without any conversion, so it makes no difference to the result.
  if (text.ends_with('Z')) text.remove_suffix(1);
  const std::size_t size = text.size();
  // A size of 20 would end on the point with no digit after it. Beyond 29 characters the pattern
  // runs out, and HasShape refuses the unequal lengths.
  const bool endsAfterAField = size == 10 || size == 16 || size == 19 || size > 20;
  if (!endsAfterAField || !HasShape(text, Longest.substr(0, size))) return std::nullopt;

  const int year = NumberAt(text, 0, 4), month = NumberAt(text, 5, 2), day = NumberAt(text, 8, 2);
  const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2), second = NumberAt(text, 17, 2);
  if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second) + chrono::microseconds(NumberAt(text, 20, 6));
}

int DateTime::DaysInMonth(int year, int month) {
  if (!Within(month, 1, MonthsInYear)) throw std::out_of_range(fmt::format("No such month: {}", month));
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int DateTime::Year() const { return int{Civil().year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{Civil().month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{Civil().day()}); }
int DateTime::Hour() const { return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).seconds().count()); }

int DateTime::DayOfYear() const {
  return static_cast<int>((*this - DateTime(Year(), 1, 1)) / chrono::days(1)) + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
  return static_cast<engine::DayOfWeek>(chrono::weekday(Civil()).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const { return sinceYearOne_ % chrono::days(1); }

DateTime DateTime::Date() const { return *this - TimeOfDay(); }

DateTime DateTime::StartOfMonth() const { return {Year(), Month(), 1}; }

// The calendar begins on a Monday.
DateTime DateTime::StartOfIsoWeek() const { return *this - sinceYearOne_ % chrono::weeks(1); }

// A week belongs to the year that holds its Thursday.
int DateTime::IsoYear() const { return StartOfIsoWeek().AddDays(MondayToThursday).Year(); }

int DateTime::IsoWeek() const {
  // For 2 March 2026 the Thursday is 5 March, day 64, and 63 / 7 + 1 gives week 10.
  return (StartOfIsoWeek().AddDays(MondayToThursday).DayOfYear() - 1) / DaysInWeek + 1;
}

std::int64_t DateTime::UnixSeconds() const {
  // Before 1970 the span is negative and must still go down: half a second before the epoch is -1,
  // where a plain cast would give 0.
  return chrono::floor<chrono::seconds>(*this - UnixEpoch()).count();
}

std::int64_t DateTime::UnixMilliseconds() const {
  return chrono::floor<chrono::milliseconds>(*this - UnixEpoch()).count();
}

DateTime DateTime::AddDays(std::int64_t days) const {
  return *this + chrono::duration<std::int64_t, chrono::days::period>(days);
}

DateTime DateTime::AddMonths(int months) const {
  // Months are counted from January of year 0, so that one division splits them again. 31 January
  // 2026 plus 1 month is 24313, which gives year 2026 and month 2, and the day drops to 28. A
  // result before year 1 has a year or month out of range and throws.
  const std::int64_t sinceYearZero = std::int64_t{Year()} * MonthsInYear + Month() - 1 + months;
  const auto year = static_cast<int>(sinceYearZero / MonthsInYear);
  const auto month = static_cast<int>(sinceYearZero % MonthsInYear) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

DateTime DateTime::Add(WideSpan span) const {
  const long double sum = std::round((sinceYearOne_ + span).count());
  // The range is checked before the cast, because converting a floating-point value that does not
  // fit is undefined. A NaN fails both comparisons and so throws too.
  const bool inCalendar = sum >= 0 && sum < WideSpan(CalendarLength).count();
  if (!inCalendar) throw std::out_of_range("The date is outside the years 1 to 9999");
  DateTime result;
  result.sinceYearOne_ = TimeSpan(static_cast<TimeSpan::rep>(sum));
  return result;
}

chrono::year_month_day DateTime::Civil() const {
  return FirstDay + chrono::floor<chrono::days>(sinceYearOne_);
}

}  // namespace lorvane::inline engine
