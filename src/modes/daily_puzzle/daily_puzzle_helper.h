// The stars of each day of this month and the four before, as the profile keeps them: two bits a day, one
// word a month, the latest month first.
#pragma once

#include <cstdint>
#include <vector>

#include "contracts/daily/daily_puzzle.h"
#include "engine/core/clock.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::modes {

inline constexpr int DailyPuzzleCalendarMonthCount = 5;
inline constexpr int MaxStarCountPerDay = 3;

// The stars of each day of a month, from the first.
using DayScores = std::vector<int>;

int TotalOf(const DayScores& scores);
// How many months `later` lies after `earlier`, whatever their days.
int GetMonthDiff(DateTime later, DateTime earlier);

// A month is named by any date in it. Reading may write: the first read of a month moves the others back.
class DailyPuzzleHelper final : public contracts::IDailyPuzzleProgress {
 public:
  DailyPuzzleHelper(data::UserData& userData, const IClock& clock) : userData_(userData), clock_(clock) {}

  // A month that is not kept has no stars, and takes none.
  std::int64_t GetMonthScore(DateTime month) const;
  DayScores GetConvertedScores(DateTime month) const;
  void UpdateScore(DateTime date, int score) const;

  bool HasPlayerPlayedAllMonthPuzzles(DateTime month) const override;

 private:
  // Aligns the list, then gives the month's place in it, which may be outside.
  int IndexOf(DateTime month) const;
  int MonthsSteppedBack(DateTime today) const;
  void UpdateSaveCalendar(DateTime today) const;

  data::UserData& userData_;
  const IClock& clock_;
};

}  // namespace lorvane::modes
