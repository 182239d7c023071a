// Tells where avatars come from: on the first visit to their screen, and from its help button.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {

class AvatarHelpPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<>,
                                        public IInitializable {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::AvatarHelp,
                                              .Address = "Avatar/HelpPopup"};

  void Initialize() override;

 private:
  Inject<hud::CommonInjectables> common_{*this};
};

navigation::CloseButtonPopupFlowExposer BuildAvatarHelpPopup(presentation::Kit& kit);

}  // namespace lorvane::collections
