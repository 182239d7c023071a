// Lists the packs of watering cans.
#pragma once

#include "economy/offers/offer_popup.h"
#include "economy/shop/product_cards.h"
#include "navigation/popups/popup_flow_streams.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::economy {

// BuildWateringCanBuyPopup fills this by position: the popup, then the members in the order
// declared here. Reorder both together.
struct WateringCanBuyPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Button> CloseButton;
  // Called once for each pack on sale. The new card is placed in ProductsContainer and its
  // subscription ends with the exposer's instance.
  CardTemplate<ProductExposer> ProductPrefab;
  Ref<SceneObject> ProductsContainer;
};

// Its quited stream says true when the player dismissed it, false when a credit closed it.
class WateringCanBuyPopupFlowEntity final : public OfferPopupFlowEntity<WateringCanBuyPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::ShopWateringCanBuyPopupEntity,
      .Address = "Shop/WateringCanBuyPopup"};

  bool AreProductsAvailable() const;

 private:
  // Reads the catalogue and the ad removal flag at each call, so a later display picks up changes.
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  // Every exit other than Credited counts as a dismissal.
  void OnClosed(OfferExit exit) override { quited_->OnNext(exit != OfferExit::Credited); }

  Inject<ShopConfiguration> catalogue_{*this};
  Inject<ShopSettings> shopSettings_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<navigation::IQuitedPopupFlowStream<WateringCanBuyPopupFlowEntity>> quited_{*this};
};

void WateringCanBuyPopupInstaller(Container& container);

}  // namespace lorvane::economy
