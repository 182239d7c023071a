/*
 * Lays out and runs the popup that sends the player to the store's page. DisplayPopup sets
 * showCancel_, and the later steps follow it: ConfigureExposer for the button and the text,
 * OnConfirm for what happens after the store was opened.
 */
#include "engagement/updates/update_needed_popup.h"

#include "engine/text/localized_label.h"
#include "foundation/settings/settings.h"
#include "navigation/popups/popup_binding.h"
#include "platform/device.h"
#include "presentation/kit/kit.h"

namespace lorvane::engagement {
namespace {

using navigation::AfterChoice;
using navigation::PopupFlowToken;

// Before the store's page opens, and again after.
constexpr Seconds StoreDelay = 0.5s;

UpdateNeededPopupFlowExposer BuildUpdateNeededPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("UpdateNeeded/Title"));
  const auto body = popup.Body();
  body.Picture("logo/app_icon").Glow();
  const auto message = body.Paragraph("message");
  // The inner braces fill the base exposer with the popup, the confirm button and the cancel
  // button, in that order; the message belongs to the derived type.
  return {{{popup},
           body.Button("continue", presentation::Tone::Confirm, Text("UpdateNeeded/Update")),
           body.LinkButton("later", Text("Common/Later"))},
          message};
}

}  // namespace

Observable<Unit> UpdateNeededPopupFlowEntity::DisplayPopup(bool isMinimumVersion) {
  // Set before the display starts, because ConfigureExposer reads it.
  showCancel_ = !isMinimumVersion;
  return DisplayAndGetClosedStream();
}

void UpdateNeededPopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  exposer.CancelButton->Object().SetActive(showCancel_);
  ShowText(*exposer.Message, Text(showCancel_ ? "UpdateNeeded/Optional" : "UpdateNeeded/Mandatory"));
}

Task<AfterChoice> UpdateNeededPopupFlowEntity::OnConfirm(PopupFlowToken, CancellationToken cancellation) {
  co_await DelayUnscaled(StoreDelay, cancellation);
  device_->OpenUrl(settings_->Get<std::string>("store_url"));
  co_await DelayUnscaled(StoreDelay, cancellation);
  // A mandatory update asks again, so a player who returns from the store without updating still
  // faces the popup.
  co_return showCancel_ ? AfterChoice::Close : AfterChoice::AskAgain;
}

void UpdateNeededInstaller(Container& container) {
  navigation::BindPopupFlowEntity<UpdateNeededPopupFlowEntity>(container, BuildUpdateNeededPopup);
}

}  // namespace lorvane::engagement
