// Rack hints are no longer part of the game: whoever still holds a few is paid for them, once.
#pragma once

#include <optional>

#include "engine/ui/label.h"
#include "hud/wallet/wallet_behaviour.h"
#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

struct RackHintRefundPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<hud::WalletBehaviour> Counter;
  Ref<SceneObject> CoinsAnimationSource;
  Ref<Label> RewardAmountText;
  Ref<Button> RewardButton;
};

class RackHintRefundPopupFlowEntity final
    : public navigation::PopupFlowEntity<RackHintRefundPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::RackHintRefund,
                                              .Address = "Popup/RackHintRefundPopup"};
  static constexpr int RackHintCostInCoins = 200;

  // If a refund is due, shows it and gives the popup's closing.
  std::optional<Observable<Unit>> Check();

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, RackHintRefundPopupFlowExposer& exposer) override;
  Task<> LivingLoop(Ref<RackHintRefundPopupFlowExposer> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  Task<> Refund(Ref<RackHintRefundPopupFlowExposer> exposer, CancellationToken cancellation);

  Inject<hud::CommonInjectables> common_{*this};
  int refundAmount_ = 0;
};

void RackHintRefundInstaller(Container& container);

}  // namespace lorvane::modes
