/*
 * Builds a month's page once, with a fixed grid of day cells, and refills it for whichever month
 * is chosen. A tap on a cell goes out through tappedDays_ with the date that the cell shows at
 * that moment. The constructor gives the cells no dates and the weekdays no names: SelectMonth and
 * SetCulture do that.
 */
#include "modes/daily_puzzle/calendar/month_behaviour.h"

#include "modes/daily_puzzle/calendar/calendar_rules.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

// A month of 31 days that starts in the last column reaches over 6 + 31 = 37 cells, more than the
// 35 of five rows.
constexpr int MostWeeksInMonth = 6;
// Clear of the figures that hang under the chests of the bar above; the rows of days close up to make room.
constexpr float SpaceUnderBar = look::Gap + look::Step;
constexpr float SpaceBetweenWeeks = 8;

}  // namespace

MonthBehaviour::MonthBehaviour(const Box& page, Ref<Label> monthText)
    : monthText_(std::move(monthText)), progression_(page) {
  const Box weeks = page.Column("weeks").Gap(look::Step).Padding({.Top = SpaceUnderBar});
  const Box names = weeks.Row("weekdays").Gap(look::Step);
  for (int day = 0; day < DaysInWeek; ++day) {
    weekdays_.push_back(names.Line("weekday")
                            .Sized(look::CaptionSize)
                            .Tinted(look::SoftInk)
                            .Aligned(anchor::Center)
                            .Width(DayBehaviour::Size.x));
  }

  const Box grid = weeks.Grid(DaysInWeek, "days").Gap(SpaceBetweenWeeks);
  for (int cell = 0; cell < MostWeeksInMonth * DaysInWeek; ++cell) {
    // The callback keeps the cell's index, not its address, as days_ may move its elements while
    // it grows.
    days_.emplace_back(grid)
        .Clicks()
        .Subscribe([this, cell] { tappedDays_.OnNext(days_[cell].CurrentDate()); })
        .AddTo(Disposable);
  }
}

void MonthBehaviour::SetCulture(const Culture& culture) {
  culture_ = culture;
  // The names run from Sunday whatever the culture, so the grid's first cell has to be a Sunday
  // too.
  std::chrono::weekday day = std::chrono::Sunday;
  for (const Ref<Label>& name : weekdays_) name->SetText(culture.AbbreviatedDayName(day++));
}

void MonthBehaviour::SelectMonth(DateTime date, const DayScores& scores, DateTime today) {
  monthText_->SetText(MonthTitle(date, culture_));
  progression_.Init(date, TotalOf(scores));

  DateTime cellDate = FirstCellOf(date);
  for (DayBehaviour& day : days_) {
    // Cells of the neighbouring months get 0, since scores covers just the date's own month; the
    // 1st reads scores[0].
    const bool showsStars = GetMonthDiff(cellDate, date) == 0 && GetMonthDiff(cellDate, today) == 0;
    day.Init(date, cellDate, showsStars ? scores.at(cellDate.Day() - 1) : 0, today);
    day.SetSelected(cellDate == date);
    cellDate = cellDate.AddDays(1);
  }
}

}  // namespace lorvane::modes
