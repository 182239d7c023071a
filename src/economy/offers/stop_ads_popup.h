// Offers to remove the ads.
#pragma once

#include "economy/offers/offer_popup.h"

namespace lorvane::economy {

// Declares the popup that sells the removal of ads. The exposer carries the buttons and price
// label that OfferPopupFlowEntity works with, and the entity only has to name the product.
struct StopAdsPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Button> PurchaseButton;
  Ref<Label> PriceText;
  Ref<Button> CloseButton;
};

class StopAdsPopupFlowEntity final : public OfferPopupFlowEntity<StopAdsPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::ShopStopAds,
                                              .Address = "Shop/StopAdsPopup",
                                              .LoadBlockNavigation = false};

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;

  // Sell keeps a pointer to the product, so it must come from the catalogue itself, not from a
  // copy.
  Inject<ShopConfiguration> catalogue_{*this};
};

void StopAdsPopupInstaller(Container& container);

}  // namespace lorvane::economy
