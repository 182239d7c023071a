// Where the player changes their name and picks one of the free avatars.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::screens {

class LeaderboardPseudoChangeWithAvatarsPopupFlowEntity final
    : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::LeaderboardPseudoChangeWithAvatars,
      .Address = "Leaderboard/PseudoChangeWithAvatarsPopup"};
};

void LeaderboardPseudoChangeWithAvatarsInstaller(Container& container);

}  // namespace lorvane::screens
