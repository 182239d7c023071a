// Puts the season's landscape behind the loading screen as soon as it has loaded.
#pragma once

#include "foundation/abstract_controller.h"
#include "presentation/backgrounds/background_streams.h"

namespace lorvane::presentation {

class BackgroundExposer;

class StartupBackgroundController final : public AbstractController<StartupBackgroundController> {
 private:
  void InitializeController() override;

  Inject<IHomeBackgroundStream> homeBackgrounds_{*this};
  Inject<BackgroundExposer> exposer_{*this};
};

}  // namespace lorvane::presentation
