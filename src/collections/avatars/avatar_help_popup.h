// Tells where avatars come from: on the first visit to their screen, and from its help button.
#pragma once

#include "hud/header/header_help_popup.h"

namespace lorvane::collections {

class AvatarHelpPopupFlowEntity final : public hud::HeaderHelpPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::AvatarHelp,
                                              .Address = "Avatar/HelpPopup"};

  AvatarHelpPopupFlowEntity() : HeaderHelpPopupFlowEntity(contracts::ViewEntityId::Avatar) {}
};

navigation::CloseButtonPopupFlowExposer BuildAvatarHelpPopup(presentation::Kit& kit);

}  // namespace lorvane::collections
