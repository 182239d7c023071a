// The switch for the tournament's reminders, behind the header's bell.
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

namespace lorvane::screens {

struct LeaderboardNotificationsPopupFlowExposer : navigation::CloseButtonPopupFlowExposer {
  void Describe(bool enabled) const;

  Ref<presentation::ImprovedToggle> toggle;
  Ref<Label> notificationsText;
  Ref<SceneObject> checkmark;
};

class LeaderboardNotificationsPopupFlowEntity final
    : public navigation::CloseButtonPopupFlowEntity<LeaderboardNotificationsPopupFlowExposer>,
      public IInitializable {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardNotifications,
                                              .Address = "Leaderboard/NotificationsPopup"};

  void Initialize() override;

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<NativeGoToSettings> deviceSettings_{*this};
};

void LeaderboardNotificationsPopupInstaller(Container& container);

}  // namespace lorvane::screens
