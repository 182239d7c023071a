// What the calendar shows and offers for a day.
#pragma once

#include <string>

#include "engine/text/culture.h"
#include "modes/daily_puzzle/daily_puzzle_helper.h"

namespace lorvane::modes {

inline constexpr int DaysInWeek = 7;

// "Completed" means three stars.
enum class CalendarContext {
  PreviousMonthAllCompleted,
  PreviousMonthNotCompleted,
  CurrentMonthLevelCompleted,
  CurrentMonthLevelNotCompleted,
  // Today's puzzle, never finished: the only one that is free.
  CurrentMonthLevelNotStarted,
  CurrentMonthAllCompleted,
};

CalendarContext ContextOf(DateTime chosenDay, const DayScores& monthScores, DateTime today,
                          DateTime lastCompletedPuzzleDate);

// The date of the grid's first cell. Weeks start on Sunday.
DateTime FirstCellOf(DateTime month);

// "Mar 2026".
std::string MonthTitle(DateTime month, const Culture& culture);

// That of the player's preferred locale, or else the device's.
Culture CalendarCulture(const std::string& preferredLocale);

}  // namespace lorvane::modes
