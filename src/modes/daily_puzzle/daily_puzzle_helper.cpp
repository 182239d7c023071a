/*
 * Packs the stars of a month's days into one integer and keeps a short list of such months in the
 * profile. Reads and writes go through IndexOf, which first brings the list in line with today's
 * month and then turns a date into a place in it. A place outside the list reads as no stars and
 * is not written.
 */
#include "modes/daily_puzzle/daily_puzzle_helper.h"

#include <algorithm>
#include <numeric>

#include "data/profile/user_data.h"

namespace lorvane::modes {
namespace {

constexpr int MonthsInYear = 12;
constexpr int BitsPerDay = 2;
constexpr std::int64_t DayMask = 0b11;

// Day 1 starts at bit 0 and day 31 at bit 60, so a whole month fits in 64 bits and leaves the sign
// bit alone.
int ShiftOf(int day) { return BitsPerDay * (day - 1); }

bool IsKept(int index) { return index >= 0 && index < DailyPuzzleCalendarMonthCount; }

// From one month number to the other, counted forward through the year.
int MonthsForward(std::int64_t from, std::int64_t to) {
  // From November to February: 2 - 11 + 24 = 15, and 15 % 12 = 3. The added years keep the
  // remainder from going negative.
  return static_cast<int>((to % MonthsInYear - from % MonthsInYear + 2 * MonthsInYear) % MonthsInYear);
}

}  // namespace

int TotalOf(const DayScores& scores) { return std::reduce(scores.begin(), scores.end()); }

int GetMonthDiff(DateTime later, DateTime earlier) {
  // January 2025 against November 2024 gives 12 + 1 - 11 = 2.
  return (later.Year() - earlier.Year()) * MonthsInYear + later.Month() - earlier.Month();
}

std::int64_t DailyPuzzleHelper::GetMonthScore(DateTime month) const {
  // The place is found before the list is read, as IndexOf may shift the list.
  const int index = IndexOf(month);
  return IsKept(index) ? userData_.DailyPuzzleCalendarScores()[index] : 0;
}

DayScores DailyPuzzleHelper::GetConvertedScores(DateTime month) const {
  const std::int64_t word = GetMonthScore(month);
  DayScores scores;
  for (int day = 1; day <= DateTime::DaysInMonth(month.Year(), month.Month()); ++day)
    scores.push_back(static_cast<int>(word >> ShiftOf(day) & DayMask));
  return scores;
}

void DailyPuzzleHelper::UpdateScore(DateTime date, int score) const {
  const int index = IndexOf(date);
  if (!IsKept(index)) return;
  data::IntegerList words = userData_.DailyPuzzleCalendarScores();
  const int shift = ShiftOf(date.Day());
  // The day's two bits are cleared before the new ones go in, so a lower score replaces a higher
  // one. For day 2 the shift is 2 and the cleared bits are 0b1100.
  words[index] = (words[index] & ~(DayMask << shift)) | (score & DayMask) << shift;
  userData_.SetDailyPuzzleCalendarScores(words);
}

bool DailyPuzzleHelper::HasPlayerPlayedAllMonthPuzzles(DateTime month) const {
  // A month that is not kept reads as zeros, so it counts as not played.
  return std::ranges::count(GetConvertedScores(month), 0) == 0;
}

int DailyPuzzleHelper::IndexOf(DateTime month) const {
  if (std::ssize(userData_.DailyPuzzleCalendarScores()) != DailyPuzzleCalendarMonthCount)
    userData_.SetDailyPuzzleCalendarScores(data::IntegerList(DailyPuzzleCalendarMonthCount));

  const DateTime today = clock_.Today();
  const int steppedBack = MonthsSteppedBack(today);
  // Skipped when the clock has stepped back, so that the later months keep their places.
  if (steppedBack == 0 && userData_.DailyPuzzleCalendarCurrentMonth() != today.Month())
    UpdateSaveCalendar(today);
  return GetMonthDiff(today, month) + steppedBack;
}

// A flight west or a corrected clock can bring back a month that was over. The list has no year, so that
// would pass for eleven months ahead; the date of the last puzzle tells the two apart.
int DailyPuzzleHelper::MonthsSteppedBack(DateTime today) const {
  const std::int64_t alignedMonth = userData_.DailyPuzzleCalendarCurrentMonth();
  if (alignedMonth == 0) return 0;
  const DateTime lastPuzzle = userData_.DailyPuzzleLastCompletedPuzzleDate();
  // With the list aligned to May, the last puzzle in May and today in April, this is 1 + 0 = 1,
  // and April is found at place 1. With today in June it is -1, which counts as no step back.
  const int months = GetMonthDiff(lastPuzzle, today) + MonthsForward(lastPuzzle.Month(), alignedMonth);
  return IsKept(months) ? months : 0;
}

void DailyPuzzleHelper::UpdateSaveCalendar(DateTime today) const {
  data::IntegerList words = userData_.DailyPuzzleCalendarScores();
  // From March to May two empty months go in front, so March moves from place 0 to place 2; the
  // resize then drops the oldest.
  words.insert(words.begin(), MonthsForward(userData_.DailyPuzzleCalendarCurrentMonth(), today.Month()), 0);
  words.resize(DailyPuzzleCalendarMonthCount);
  userData_.SetDailyPuzzleCalendarScores(words);
  // Stored along with the shifted list, or the next read would shift it again.
  userData_.SetDailyPuzzleCalendarCurrentMonth(today.Month());
}

}  // namespace lorvane::modes
