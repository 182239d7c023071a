/*
 * Builds and runs a popup whose switch turns the reminders of one kind of event on or off in the
 * profile. The entity opens it from the header's bell and reaches the profile through the member
 * pointers in EventReminders.
 */
#include "hud/events/event_notifications_popup.h"

#include "contracts/navigation/active_view.h"
#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "foundation/notifications/native_go_to_settings.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "presentation/controls/improved_toggle.h"
#include "presentation/kit/kit.h"

namespace lorvane::hud {

using namespace presentation;

EventNotificationsPopupFlowExposer BuildEventNotificationsPopup(
    Kit& kit, const LocalizedString& title, const LocalizedString& body,
    Ref<SceneObject> (*AddMark)(const Box& bell)) {
  const PopupFrame popup = kit.Popup(title);
  const Box content = popup.Body();
  const Box bell = content.Stack("bell");
  bell.Picture("items/bell");
  const Ref<SceneObject> checkmark = AddMark(bell);
  content.Paragraph(body);

  const Box row = content.ListRow("setting");
  const LabelPiece state = row.Line("state").Grow();
  return {{{popup}, popup.CloseButton()}, row.Switch("switch"), state, checkmark};
}

void EventNotificationsPopupFlowEntity::Initialize() {
  common_->HeaderExposer->NotificationButton->OnClickAsObservable()
      .Where([this] {
        // Both conditions are read at each click, since the active view and the device's setting
        // can change after Initialize.
        return common_->ActiveView->Value() == reminders_.View && deviceSettings_->AreNotificationsEnabled();
      })
      .Subscribe([this] { Display(); })
      .AddTo(Disposable);
}

void EventNotificationsPopupFlowEntity::Describe(const ExposerType& exposer, bool enabled) const {
  exposer.checkmark->SetActive(enabled);
  ShowText(*exposer.notificationsText, Text(enabled ? reminders_.OnText : reminders_.OffText));
}

// The text and the mark follow the switch, so that they never contradict it.
void EventNotificationsPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken, ExposerType& exposer) {
  data::UserData& profile = *common_->UserData;
  // EventReminders leaves both member pointers null by default, and calling through a null one is
  // undefined, so a derived class has to fill them in.
  const bool enabled = (profile.*reminders_.Enabled)();
  // The switch takes the stored state before anything listens to it, and Describe is called by
  // hand for this first state.
  exposer.toggle->SetSelected(enabled);
  Describe(exposer, enabled);
  // The handler refers to the exposer, so the subscription hangs on the exposer's own disposable
  // and not on the entity's.
  exposer.toggle->AsObservable()
      .Subscribe([this, &profile, &exposer](bool on) {
        (profile.*reminders_.SetEnabled)(on);
        Describe(exposer, on);
      })
      .AddTo(exposer.InstanceDisposable());
}

}  // namespace lorvane::hud
