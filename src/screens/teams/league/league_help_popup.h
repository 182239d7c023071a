// Explains the league: on the first visit, and from the header's help button.
#pragma once

#include "screens/teams/popups/team_help_popup.h"

namespace lorvane::screens {

class LeagueHelpPopupFlowEntity final : public hud::HeaderHelpPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeagueHelp,
                                              .Address = "Team/LeagueHelpPopup"};

  LeagueHelpPopupFlowEntity() : HeaderHelpPopupFlowEntity(contracts::ViewEntityId::League) {}
};

navigation::CloseButtonPopupFlowExposer BuildLeagueHelpPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
