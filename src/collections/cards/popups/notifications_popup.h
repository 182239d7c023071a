// Lets the player choose whether to be reminded of collection events.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::inline engine {
class Label;
}

namespace lorvane::inline foundation {
class NativeGoToSettings;
}

namespace lorvane::presentation {
class ImprovedToggle;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {

struct CollectionNotificationsPopupFlowExposer : navigation::CloseButtonPopupFlowExposer {
  Ref<presentation::ImprovedToggle> toggle;
  Ref<Label> notificationsText;
  Ref<SceneObject> checkMark;
};

// Opens by itself, from the header's bell on the collection screen, if the device allows notifications.
class CollectionNotificationsPopupFlowEntity final
    : public navigation::CloseButtonPopupFlowEntity<CollectionNotificationsPopupFlowExposer>,
      public IInitializable {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionNotifications,
                                              .Address = "Collection/NotificationsPopup"};

  void Initialize() override;

 private:
  void ConfigureExposer(navigation::PopupFlowToken, ExposerType& exposer) override;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<NativeGoToSettings> device_{*this};
};

void CollectionNotificationsPopupInstaller(Container& container);

}  // namespace lorvane::collections
