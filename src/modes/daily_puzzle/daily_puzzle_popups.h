// The two popups that explain the daily puzzle: its introduction, and the calendar's help.
#pragma once

#include "engine/core/lifecycle.h"
#include "hud/header/header_help_popup.h"
#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

// Adds nothing but its Kind: the closing button and the loop come from the base. The flag that it
// was shown is set in DailyPuzzleController::ShowTuto.
class DailyPuzzleTutoPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::DailyPuzzleTuto,
                                              .Address = "DailyPuzzle/TutoPopup"};
};

class DailyPuzzleHelpPopupFlowEntity final : public hud::HeaderHelpPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::DailyPuzzleHelp,
                                              .Address = "DailyPuzzle/HelpPopup"};

  // Ties the help to the calendar by handing that view's id to the base.
  DailyPuzzleHelpPopupFlowEntity()
      : HeaderHelpPopupFlowEntity(contracts::ViewEntityId::DailyPuzzleCalendar) {}

 private:
  // Marks the introduction as displayed, then runs the usual loop of a popup with a closing
  // button.
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  // Gives LivingLoop the profile in which it sets that flag.
  Inject<hud::CommonInjectables> common_{*this};
};

void DailyPuzzlePopupsInstaller(Container& container);

}  // namespace lorvane::modes
