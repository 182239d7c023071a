// Tells the player who has won the last main level that expert levels follow.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::modes {

class ExpertModeUnlockedPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::ExpertModeUnlocked,
                                              .Address = "ExpertModeUnlockedPopup"};
};

void ExpertModeUnlockedPopupInstaller(Container& container);

}  // namespace lorvane::modes
