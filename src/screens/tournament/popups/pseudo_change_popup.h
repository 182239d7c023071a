// Where the player changes their name. A new one is announced on IPseudoChangedStream.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::screens {

class LeaderboardPseudoChangePopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardPseudoChange,
                                              .Address = "Leaderboard/PseudoChangePopup"};
};

void LeaderboardPseudoChangePopupInstaller(Container& container);

}  // namespace lorvane::screens
