// Shown before the first watering cans fly.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::game {

// Gives the popup its identity for the navigation: Kind pairs an id with an address, while the
// closing behaviour comes from the close-button base class.
class WateringCanExplanationPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::WateringCanExplanation,
                                              .Address = "Gameboard/WateringCanExplanationPopup"};
};

void WateringCanExplanationPopupInstaller(Container& container);

}  // namespace lorvane::game
