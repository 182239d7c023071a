// Points at the home screen's team button, once teams are unlocked.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::screens {

class TeamTutorialPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::TeamTutorial,
                                              .Address = "Team/TutorialPopup"};
};

navigation::CloseButtonPopupFlowExposer BuildTeamTutorialPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
