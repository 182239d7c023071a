// Points out the menu's button, once, to players who learnt the game before there was a menu.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::shell {

navigation::CloseButtonPopupFlowExposer BuildNavigationDrawerTutorial(presentation::Kit& kit);

class NavigationDrawerTutorialPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::NavigationDrawerTutorial,
                                              .Address = "Popup/NavigationDrawerTutorial"};
};

}  // namespace lorvane::shell
