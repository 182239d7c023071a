#include "screens/tournament/popups/notifications_popup.h"

#include "contracts/navigation/active_view.h"
#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "foundation/notifications/native_go_to_settings.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/controls/improved_toggle.h"
#include "presentation/kit/kit.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

LeaderboardNotificationsPopupFlowExposer BuildNotificationsPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Tournament/Notifications/Title"));
  const Box body = popup.Body();
  const Box bell = body.Stack("bell");
  bell.Picture("items/bell");
  const Box checkmark = bell.Pill(Surface::Gold, "checkmark").Padding(look::Step).Pin(anchor::BottomRight);
  checkmark.Icon("icons/check");
  body.Paragraph(Text("Tournament/Notifications/Body"));

  const Box row = body.ListRow("setting");
  const LabelPiece state = row.Line("state").Grow();
  return {{{popup}, popup.CloseButton()}, row.Switch("switch"), state, checkmark};
}

}  // namespace

void LeaderboardNotificationsPopupFlowExposer::Describe(bool enabled) const {
  checkmark->SetActive(enabled);
  ShowText(*notificationsText,
           Text(enabled ? "Tournament/Notifications/On" : "Tournament/Notifications/Off"));
}

// While the device forbids notifications, the same button asks for them instead.
void LeaderboardNotificationsPopupFlowEntity::Initialize() {
  common_->HeaderExposer->NotificationButton->OnClickAsObservable()
      .Where([this] {
        return common_->ActiveView->Value() == contracts::ViewEntityId::Leaderboard &&
               deviceSettings_->AreNotificationsEnabled();
      })
      .Subscribe([this] { Display(); })
      .AddTo(Disposable);
}

void LeaderboardNotificationsPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken,
                                                               ExposerType& exposer) {
  data::UserData& profile = *common_->UserData;
  exposer.toggle->SetSelected(profile.LeaderboardNotificationsEnabled());
  exposer.Describe(profile.LeaderboardNotificationsEnabled());
  exposer.toggle->AsObservable()
      .Subscribe([&profile, &exposer](bool enabled) {
        profile.SetLeaderboardNotificationsEnabled(enabled);
        exposer.Describe(enabled);
      })
      .AddTo(exposer.InstanceDisposable());
}

void LeaderboardNotificationsPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<LeaderboardNotificationsPopupFlowEntity>(container, BuildNotificationsPopup)
      .WithShowStream();
}

}  // namespace lorvane::screens
