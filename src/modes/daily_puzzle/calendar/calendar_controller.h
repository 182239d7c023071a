// Answers the calendar's buttons, for one visit.
#pragma once

#include "engine/core/observable.h"
#include "engine/scene/ref.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Button;
}
namespace lorvane::presentation {
class BackgroundExposer;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

class DailyPuzzleCalendarViewEntity;
class DailyPuzzleCameraExposer;
class ReplayVendor;

class DailyPuzzleViewController final : public AbstractController<DailyPuzzleViewController> {
 private:
  void InitializeController() override;
  void WatchBrowsing();
  void WatchPlaying();
  void OnBrowse(const Ref<Button>& button, void (DailyPuzzleCameraExposer::*browse)());
  // The clicks of a button that starts a puzzle. Each first makes the highlighted day the one to load.
  Observable<Unit> PlayClicks(const Ref<Button>& button);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<DailyPuzzleCameraExposer> exposer_{*this};
  Inject<DailyPuzzleCalendarViewEntity> viewEntity_{*this};
  Inject<presentation::BackgroundExposer> backgroundExposer_{*this};
  Inject<ReplayVendor> replays_{*this};
};

}  // namespace lorvane::modes
