// Announces a period of the league, and offers to play a level for the team.
#pragma once

#include "navigation/popups/kinds/event_popup.h"

namespace lorvane::screens {

class LeagueEventPopupFlowEntity final : public navigation::EventPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeagueEvent,
                                              .Address = "Team/LeagueEventPopup"};
};

navigation::SimpleConfirmCancelPopupFlowExposer BuildLeagueEventPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
