// Shows how full the piggy bank is, and sells it.
#pragma once

#include "economy/offers/offer_popup.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::presentation {
class FilledSlicedImage;
}

namespace lorvane::economy {

struct PiggyBankPopupFlowExposer : navigation::PopupFlowExposer {
  // `fill` is 0 at the starting amount and 1 at the cap.
  void SetTextsAndImage(float fill) const;

  // PriceText is the caption of PurchaseButton, so the price is written on the button itself.
  Ref<Label> Title, Message, CoinAmount, PriceText;
  // Exactly one of the two is active once SetTextsAndImage has run.
  Ref<SceneObject> FullFx, UnFullFx;
  // Bound to the objects inside FullFx, and played just for a full bank.
  presentation::PlayableAssetData FullAnimation;
  Ref<presentation::FilledSlicedImage> progressBar;
  Ref<Button> PurchaseButton, CloseButton;
};

class PiggyBankPopupFlowEntity final : public OfferPopupFlowEntity<PiggyBankPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::ShopPiggyBank,
                                              .Address = "Shop/PiggyBankPopup"};

  // The controller returns this stream for a first unlock, so the end of the level waits until the
  // popup has closed.
  Observable<Unit> DisplayPopup() { return DisplayAndGetClosedStream(); }

 private:
  // Works from the pot as it is when called; later changes to it do not reach the open popup.
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;

  Inject<ShopConfiguration> catalogue_{*this};
  Inject<data::UserData> userData_{*this};
};

void PiggyBankPopupInstaller(Container& container);

}  // namespace lorvane::economy
