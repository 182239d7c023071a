/*
 * Works out what a day offers and the grid's dates and words, from the arguments and the device's
 * culture, keeping no state. ContextOf tests the month before the day, so in a finished month the
 * day's own stars are not looked at.
 */
#include "modes/daily_puzzle/calendar/calendar_rules.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lorvane::modes {

CalendarContext ContextOf(DateTime chosenDay, const DayScores& monthScores, DateTime today,
                          DateTime lastCompletedPuzzleDate) {
  using enum CalendarContext;
  const bool allCompleted = std::ranges::min(monthScores) == MaxStarCountPerDay;
  if (GetMonthDiff(today, chosenDay) != 0)
    return allCompleted ? PreviousMonthAllCompleted : PreviousMonthNotCompleted;
  if (allCompleted) return CurrentMonthAllCompleted;

  const int stars = monthScores.at(chosenDay.Day() - 1);
  if (stars == MaxStarCountPerDay) return CurrentMonthLevelCompleted;
  // The completion date matters when today's puzzle was finished without a star: it shows 0 stars,
  // yet is no longer free.
  const bool isFree = chosenDay == today && stars == 0 && lastCompletedPuzzleDate != today;
  return isFree ? CurrentMonthLevelNotStarted : CurrentMonthLevelNotCompleted;
}

DateTime FirstCellOf(DateTime month) {
  const DateTime first = month.StartOfMonth();
  // 1 April 2026 is a Wednesday, 3 days after Sunday, so its grid starts on 29 March.
  return first.AddDays(-static_cast<int>(first.DayOfWeek()));
}

std::string MonthTitle(DateTime month, const Culture& culture) {
  std::string name = culture.AbbreviatedMonthName(std::chrono::month(month.Month()));
  // Some cultures end the short name with a dot, as French does in "avr.".
  std::erase(name, '.');
  return fmt::format("{} {:04}", name, month.Year());
}

Culture CalendarCulture(const std::string& preferredLocale) {
  if (preferredLocale == "auto") return Culture::Current();
  if (const auto culture = Culture::Find(preferredLocale)) return *culture;
  log::Error("Error while getting calendar culture {}", preferredLocale);
  return Culture::Current();
}

}  // namespace lorvane::modes
