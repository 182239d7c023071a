// Explains the badges, on the first visit to their screen.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::collections {

class BadgesTutorialPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::BadgeTutorial,
                                              .Address = "Badges/TutorialPopup"};
};

navigation::CloseButtonPopupFlowExposer BuildBadgesTutorialPopup(presentation::Kit& kit);

}  // namespace lorvane::collections
