/*
 * Passes each home background that its stream brings on to the exposer, without a fade.
 */
#include "presentation/backgrounds/startup_background_controller.h"

#include "presentation/backgrounds/background_exposer.h"

namespace lorvane::presentation {

void StartupBackgroundController::InitializeController() {
  homeBackgrounds_
      ->Subscribe([this](const std::optional<HomeBackgroundInfo>& home) {
        // A failed load arrives empty and leaves what is shown as it is.
        if (home) exposer_->ShowImmediate(home->Picture, home->Address);
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::presentation
