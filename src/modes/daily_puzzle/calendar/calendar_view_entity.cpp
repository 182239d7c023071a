/*
 * Gives the calendar its place among the views and keeps the day last chosen. A click on the home
 * screen's button clears that day, so the visit starts on today; otherwise Open finds it still set
 * and selects it again. The builder ties the screen to the controller that answers its buttons.
 */
#include "modes/daily_puzzle/calendar/calendar_view_entity.h"

#include "contracts/level/game_entry.h"
#include "engine/scene/scene.h"
#include "foundation/binding.h"
#include "hud/screens/home_view_exposer.h"
#include "modes/daily_puzzle/calendar/calendar_controller.h"
#include "navigation/views/bind_view_entity.h"

namespace lorvane::modes {
namespace {

using contracts::ViewEntityId;

Ref<DailyPuzzleCameraExposer> BuildCalendarView(presentation::Kit& kit) {
  const Ref<DailyPuzzleCameraExposer> exposer = kit.Root().Add<DailyPuzzleCameraExposer>(kit.View());
  kit.Root().SetInstaller([exposer = &*exposer](Container& container) {
    // The same exposer that is returned, so the controller acts on the screen being shown.
    container.BindReference(*exposer);
    BindController<DailyPuzzleViewController>(container);
  });
  return exposer;
}

}  // namespace

void DailyPuzzleCalendarViewEntity::InitializeController() {
  EnterOn(home_->dailyPuzzleButton->OnClickAsObservable().Do([this] { lastSelectedDay_.reset(); }));
}

void DailyPuzzleCalendarViewEntity::WantsToPlay() { game_->GoFromCalendar(); }

void DailyPuzzleCalendarViewEntity::Open(ViewEntity* from) {
  if (lastSelectedDay_) {
    ViewExposer()->SelectDay(*lastSelectedDay_);
  } else {
    // No SelectDay here, since the controller's start already puts the screen on today.
    lastSelectedDay_ = clock_->Today();
  }
  AddressableViewEntity::Open(from);
}

// The way back never leads into a level.
void DailyPuzzleCalendarViewEntity::WaitForOpenedValidation(ViewEntity* from) {
  switch (navigation::IdOf(from)) {
    case ViewEntityId::None:
    case ViewEntityId::Game:
    case ViewEntityId::EndOfGame:
    case ViewEntityId::DailyEndOfGame: return InformOpenedValidationComplete(ViewEntityId::Home);
    default: return InformOpenedValidationComplete();
  }
}

void DailyPuzzleCalendarInstaller(Container& container) {
  navigation::BindViewEntity<DailyPuzzleCalendarViewEntity, contracts::ICalendarSelection>(
      container, "DailyPuzzle/DailyPuzzleCalendarView", BuildCalendarView);
}

}  // namespace lorvane::modes
