// The coins that a player gets, once, for having signed in.
#pragma once

#include <string_view>

#include "engine/ui/label.h"
#include "hud/popups/simple_transaction_popup.h"

namespace lorvane::engagement {

struct AuthGiftPopupFlowExposer : hud::SimpleTransactionPopupFlowExposer {
  // Shows the amount with a plus sign, set when the popup is configured.
  Ref<Label> ConnectionRewardText;
};

class AuthGiftPopupFlowEntity final : public hud::SimpleTransactionPopupFlowEntity<AuthGiftPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::AuthGift,
                                              .Address = "Popup/AuthGiftPopup"};
  // Remote config key of the amount. The sign-in popup reads it too, for its offer, so both must
  // keep using this one.
  static constexpr std::string_view AuthenticationRewardInCoins = "authentication_reward_in_coins";

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, AuthGiftPopupFlowExposer& exposer) override;
  // Adds the once-only condition to those of the base class.
  bool CanAddTransaction() const override;
  // Records in the profile that the gift has been given.
  void TransactionAdded() override;
};

void AuthGiftPopupInstaller(Container& container);

}  // namespace lorvane::engagement
