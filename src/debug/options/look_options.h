// The debug options for the home background and the layout of the board.
#pragma once

#include "debug/options/option_list.h"
#include "debug/options/panel_values.h"
#include "engine/core/inject.h"

namespace lorvane::contracts {
struct DebugSettings;
}
namespace lorvane::presentation {
class IHomeBackgroundThemeOverride;
}
namespace lorvane::navigation {
class BackgroundController;
}

namespace lorvane::debug {

struct PanelValues;

// Its options hold this object and references into the debug settings, so both must outlive the
// list.
class LookOptions final : public Injectable, public IOptionGroup {
 public:
  void Declare(OptionList& options) override;

 private:
  // The one way to change the theme, for the choice and for the reset alike, so that panel_,
  // background_ and theme_ stay in agreement.
  void SetTheme(HomeBackgroundThemeOption option);

  // Remembers the chosen option, which the console reads back.
  Inject<PanelValues> panel_{*this};
  Inject<contracts::DebugSettings> settings_{*this};
  Inject<presentation::IHomeBackgroundThemeOverride> theme_{*this};
  Inject<navigation::BackgroundController> background_{*this};
};

}  // namespace lorvane::debug
