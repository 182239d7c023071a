/*
 * Shows a popup that leads to the device's notification settings. A tap on the header's bell opens
 * it if notifications are off at that moment. The loop then waits for a single choice, and going
 * to the settings first marks in the profile which reminders the player was after, judged by the
 * view on screen.
 */
#include "engagement/reminders/request_notifications_popup.h"

#include "contracts/navigation/active_view.h"
#include "data/profile/user_data.h"
#include "foundation/notifications/native_go_to_settings.h"
#include "hud/header/header_exposer.h"
#include "presentation/kit/kit.h"

namespace lorvane::engagement {

using contracts::ViewEntityId;

RequestNotificationsPopupFlowExposer BuildRequestNotificationsPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Reminders/Request/Title"));
  const auto body = popup.Body();
  body.Picture("items/bell").Glow();
  body.Paragraph(Text("Reminders/Request/Body"));
  // Filled by position: the base's popup, then the close button, then the settings button, as the
  // exposer declares them.
  return {{popup},
          popup.CloseButton(),
          body.Button("settings", presentation::Tone::Confirm, Text("Reminders/Request/Settings"))};
}

void RequestNotificationsPopupFlowEntity::Initialize() {
  // The device is asked again at every tap, so the popup stops appearing once notifications are
  // allowed.
  common_->HeaderExposer->NotificationButton->OnClickAsObservable()
      .Where([this] { return !deviceSettings_->AreNotificationsEnabled(); })
      .Subscribe([this] { Display(); })
      .AddTo(Disposable);
}

Task<> RequestNotificationsPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer,
                                                       navigation::PopupFlowToken token, CancellationToken) {
  const Ref<Button> choice =
      co_await WaitForButton(token, {exposer->CloseNotificationButton, exposer->GoToSettingsButton});
  if (choice == exposer->GoToSettingsButton) {
    // The wish is stored before the settings open, since opening them takes the player out of the
    // game.
    RememberWhatWasWanted();
    deviceSettings_->GoToNotificationsSettings();
  }
  co_await Close(token);
}

void RequestNotificationsPopupFlowEntity::RememberWhatWasWanted() {
  // Collection marks its own flag, while Leaderboard and Avatar share the tournament's. From any
  // other view nothing is marked and only the settings open.
  const ViewEntityId view = common_->ActiveView->Value();
  if (view == ViewEntityId::Collection) {
    common_->UserData->CollectionNotificationsEnableRequired.SetValue(true);
  } else if (view == ViewEntityId::Leaderboard || view == ViewEntityId::Avatar) {
    common_->UserData->LeaderboardNotificationsEnableRequired.SetValue(true);
  }
}

}  // namespace lorvane::engagement
