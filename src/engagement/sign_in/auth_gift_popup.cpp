/*
 * Shows the sign-in gift and lets it be paid out once. The amount is read from the remote config
 * when the popup is configured, and a flag in the profile, checked before the payment and set
 * after it, prevents a second one.
 */
#include "engagement/sign_in/auth_gift_popup.h"

#include "data/profile/user_data.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::engagement {
namespace {

AuthGiftPopupFlowExposer BuildAuthGiftPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("SignIn/Gift/Title"));
  const auto body = popup.Body();
  body.Picture("coins/pile").Glow();
  // Created before the paragraph to keep its place above it, though the exposer lists it last.
  const auto amount = body.Amount("amount");
  body.Paragraph(Text("SignIn/Gift/Body"));
  return {{{popup}, body.Button("collect", presentation::Tone::Confirm, Text("Common/Collect"))}, amount};
}

}  // namespace

void AuthGiftPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token,
                                               AuthGiftPopupFlowExposer& exposer) {
  // Set before the base class configures itself, so that it finds the current amount. A reward of
  // 50 is shown as "+50".
  TransactionValue = common_->Config().GetInt(AuthenticationRewardInCoins);
  SimpleTransactionPopupFlowEntity::ConfigureExposer(token, exposer);
  exposer.ConnectionRewardText->SetText(fmt::format("+{}", TransactionValue));
}

bool AuthGiftPopupFlowEntity::CanAddTransaction() const {
  // The profile's flag comes first; once it is set, the base class is not even asked.
  return !common_->UserData->AuthenticationRewardGiven() &&
         SimpleTransactionPopupFlowEntity::CanAddTransaction();
}

// The other half of the check in CanAddTransaction: without it the gift could be collected again.
void AuthGiftPopupFlowEntity::TransactionAdded() { common_->UserData->SetAuthenticationRewardGiven(true); }

void AuthGiftPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<AuthGiftPopupFlowEntity>(container, BuildAuthGiftPopup);
}

}  // namespace lorvane::engagement
