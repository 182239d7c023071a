// The calendar's page: a month's name, its total of stars, and its days in rows of seven.
#pragma once

#include <vector>

#include "engine/core/subject.h"
#include "engine/scene/component.h"
#include "engine/text/culture.h"
#include "modes/daily_puzzle/calendar/day_behaviour.h"
#include "modes/daily_puzzle/daily_puzzle_helper.h"
#include "modes/daily_puzzle/month_progression.h"

namespace lorvane::modes {

class MonthBehaviour final : public Component {
 public:
  // Builds the progress bar and the days in `page`.
  MonthBehaviour(const presentation::Box& page, Ref<Label> monthText);

  void SetCulture(const Culture& culture);
  // Shows the date's month. Only the current month has stars on its days, and the date highlighted.
  void SelectMonth(DateTime date, const DayScores& scores, DateTime today);

  // Also when the day was highlighted already.
  Observable<DateTime> TappedDays() const { return tappedDays_; }

 private:
  Ref<Label> monthText_;
  MonthProgressionBehaviour progression_;
  std::vector<Ref<Label>> weekdays_;
  std::vector<DayBehaviour> days_;
  Culture culture_ = Culture::Current();
  Subject<DateTime> tappedDays_;
};

}  // namespace lorvane::modes
