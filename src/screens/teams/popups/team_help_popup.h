// Explains teams: on the first visit, and from the header's help button.
#pragma once

#include "hud/header/header_help_popup.h"

namespace lorvane::screens {

class TeamHelpPopupFlowEntity final : public hud::HeaderHelpPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::TeamHelp,
                                              .Address = "Team/HelpPopup"};

  TeamHelpPopupFlowEntity() : HeaderHelpPopupFlowEntity(contracts::ViewEntityId::Team) {}
};

navigation::CloseButtonPopupFlowExposer BuildTeamHelpPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
