// What the header's bell shows while the device holds back the game's notifications.
#pragma once

#include "hud/common_injectables.h"
#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::inline foundation {
class NativeGoToSettings;
}

namespace lorvane::engagement {

// The controls the loop waits on. The builder fills them by position, so a new member has to be
// added there in the same place.
struct RequestNotificationsPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Button> CloseNotificationButton;
  Ref<Button> GoToSettingsButton;
};

RequestNotificationsPopupFlowExposer BuildRequestNotificationsPopup(presentation::Kit& kit);

// The back key does not close it.
class RequestNotificationsPopupFlowEntity final
    : public navigation::PopupFlowEntity<RequestNotificationsPopupFlowExposer>,
      public IInitializable {
 public:
  // The identity under which this popup is known to navigation; it is a constant of the class and
  // needs no instance.
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::RequestNotifications,
                                              .Address = "RequestNotificationsPopup"};

  // Subscribes to the header's button, which therefore has to exist by the time this runs.
  void Initialize() override;

 private:
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  // Reads the active view, so it must run while that view is still the one the player came from.
  void RememberWhatWasWanted();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<NativeGoToSettings> deviceSettings_{*this};
};

}  // namespace lorvane::engagement
