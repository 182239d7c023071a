// The calendar as a view: how it is entered, and the day it remembers between visits.
#pragma once

#include "contracts/daily/selected_day.h"
#include "modes/daily_puzzle/calendar/calendar_exposer.h"

namespace lorvane::contracts {
class IGameEntry;
}
namespace lorvane::hud {
struct HomeViewExposer;
}

namespace lorvane::modes {

class DailyPuzzleCalendarViewEntity final
    : public navigation::AddressableViewEntity<DailyPuzzleCameraExposer>,
      public contracts::ICalendarSelection {
 public:
  DailyPuzzleCalendarViewEntity() : AddressableViewEntity(contracts::ViewEntityId::DailyPuzzleCalendar) {}

  contracts::SelectedDay LastSelectedDay() const override { return lastSelectedDay_; }
  void SetLastSelectedDay(DateTime day) { lastSelectedDay_ = day; }
  // Starts that day's puzzle, for free.
  void WantsToPlay();

  void Open(ViewEntity* from) override;
  void WaitForOpenedValidation(ViewEntity* from) override;

 private:
  void InitializeController() override;

  Inject<hud::HomeViewExposer> home_{*this};
  Inject<contracts::IGameEntry> game_{*this};
  Inject<IClock> clock_{*this};
  contracts::SelectedDay lastSelectedDay_;
};

void DailyPuzzleCalendarInstaller(Container& container);

}  // namespace lorvane::modes
