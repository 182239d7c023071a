/*
 * Sells watering can packs in a popup. The builder lays out a message, an empty column and a card
 * template. When the popup opens, ConfigureExposer makes one card in that column for each
 * catalogue pack that OnSale lets through, and a click on a card goes to the shop as a purchase.
 */
#include "economy/offers/watering_can_buy_popup.h"

#include <algorithm>

#include "data/profile/user_data.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/shop/shop_view_controller.h"
#include "navigation/popups/popup_binding.h"

namespace lorvane::economy {
namespace {

namespace look = presentation::look;

WateringCanBuyPopupFlowExposer BuildWateringCanBuyPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Shop/WateringCans/Title")).Wide();
  popup.Body().Paragraph(Text("Shop/WateringCans/Message"));
  return {{popup},
          popup.CloseButton(),
          kit.Template("pack", BuildProductCard),
          popup.Body().Column("packs").Gap(look::Gap + look::Step).FillWidth()};
}

}  // namespace

// True as soon as one pack is both enabled in the catalogue and among the products that can be
// bought now. An empty catalogue list gives false.
bool WateringCanBuyPopupFlowEntity::AreProductsAvailable() const {
  const auto purchasable = Shop->PurchasableProducts();
  return std::ranges::any_of(catalogue_->WateringCanProducts, [&](const WateringCanProduct& pack) {
    return pack.Enabled && purchasable.Value().contains(pack.Id());
  });
}

void WateringCanBuyPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) {
  std::vector<ShopProductBase*> packs;
  for (WateringCanProduct& pack : catalogue_->WateringCanProducts) packs.push_back(&pack);

  for (const ShopProductBase* pack : OnSale(std::move(packs), *Shop)) {
    // The unchecked downcast relies on the list holding only the watering can packs gathered
    // above. Ad removal is read once here, so an open card keeps the mark it was given. Clicks
    // count only while this display's token is active.
    exposer.ProductPrefab(*exposer.ProductsContainer)
        .Init(static_cast<const ProductItem&>(*pack), *shopSettings_, userData_->ADRemovalEnabled.Value())
        .Where([this, token] { return IsActive(token); })
        .Subscribe([this](const ProductBase* chosen) {
          PlayClick();
          Shop->Purchase(*chosen);
        })
        .AddTo(exposer.InstanceDisposable());
  }
}

void WateringCanBuyPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<WateringCanBuyPopupFlowEntity>(container, BuildWateringCanBuyPopup)
      .WithShowStream()
      .WithQuitedStream();
}

}  // namespace lorvane::economy
