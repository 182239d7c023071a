#include "collections/cards/popups/notifications_popup.h"

#include "contracts/navigation/active_view.h"
#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "foundation/notifications/native_go_to_settings.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/controls/improved_toggle.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using Exposer = CollectionNotificationsPopupFlowExposer;

constexpr float CheckMarkSide = 88;

Exposer BuildNotificationsPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Collection/Notifications/Title"));
  const Box body = popup.Body();
  const Box bell = body.Stack("bell");
  bell.Picture("items/bell");
  const auto checkMark = bell.Picture("collection/stamp_complete", CheckMarkSide).Pin(anchor::BottomRight);
  body.Paragraph(Text("Collection/Notifications/Body"));
  const Box row = body.ListRow();
  const auto state = row.Line("state").Grow();
  return {{{popup}, popup.CloseButton()}, row.Switch("toggle"), state, checkMark};
}

void ShowChoice(const Exposer& exposer, bool on) {
  ShowText(*exposer.notificationsText,
           Text(on ? "Collection/Notifications/On" : "Collection/Notifications/Off"));
  exposer.checkMark->SetActive(on);
}

}  // namespace

void CollectionNotificationsPopupFlowEntity::Initialize() {
  common_->HeaderExposer->NotificationButton->OnClickAsObservable()
      .Where([this] { return common_->ActiveView->Value() == contracts::ViewEntityId::Collection; })
      .Where([this] { return device_->AreNotificationsEnabled(); })
      .Subscribe([this] { Display(); })
      .AddTo(Disposable);
}

void CollectionNotificationsPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken, Exposer& exposer) {
  const bool enabled = common_->UserData->CollectionNotificationsEnabled();
  exposer.toggle->SetSelected(enabled);
  ShowChoice(exposer, enabled);
  exposer.toggle->AsObservable()
      .Subscribe([this, &exposer](bool on) {
        common_->UserData->SetCollectionNotificationsEnabled(on);
        ShowChoice(exposer, on);
      })
      .AddTo(exposer.InstanceDisposable());
}

void CollectionNotificationsPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<CollectionNotificationsPopupFlowEntity>(container, BuildNotificationsPopup);
}

}  // namespace lorvane::collections
