// Explains teams: on the first visit, and from the header's help button.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {

class TeamHelpPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<>, public IInitializable {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::TeamHelp,
                                              .Address = "Team/HelpPopup"};

  void Initialize() override;

 private:
  Inject<hud::CommonInjectables> common_{*this};
};

navigation::CloseButtonPopupFlowExposer BuildTeamHelpPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
