/*
 * Fills the shop's container with cards and connects their taps to the purchase. The first load
 * waits for the store's ids, and each refresh signal rebuilds everything. A load picks and prices
 * the products, places a card for each that may show, and merges the taps into one subscription.
 */
#include "economy/shop/shop_view_controller.h"

#include <algorithm>

#include "data/profile/user_data.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_streams.h"

namespace lorvane::economy {
namespace {

// Returns pointers into the catalogue itself, so the prices that OnSale fetches are written there.
// The order here settles ties in display order: bundles, packs, cans, then ad removal.
std::vector<ShopProductBase*> CandidatesOf(ShopConfiguration& catalogue) {
  std::vector<ShopProductBase*> candidates;
  for (auto& bundle : catalogue.Bundles) candidates.push_back(&bundle);
  for (auto& pack : catalogue.Products) candidates.push_back(&pack);
  for (auto& cans : catalogue.WateringCanProducts) candidates.push_back(&cans);
  candidates.push_back(&catalogue.StopAds);
  return candidates;
}

}  // namespace

std::vector<ShopProductBase*> OnSale(std::vector<ShopProductBase*> candidates, const ShopController& shop) {
  // Disabled products are dropped first, without asking the store for a price.
  std::erase_if(candidates,
                [&](ShopProductBase* product) { return !product->Enabled || !shop.RefreshPrice(*product); });
  // Stable, so equal orders keep their sequence: A2, B1, C2 becomes B1, A2, C2.
  std::ranges::stable_sort(candidates, {}, &ShopProductBase::DisplayOrder);
  return candidates;
}

void ShopViewController::InitializeController() {
  shopController_->PurchasableProducts()
      .Take(1)
      .AsUnit()
      .Merge(*refreshShopView_)
      .Subscribe([this] { LoadShopProducts(); })
      .AddTo(Disposable);
}

// The old cards only go at the end of the frame, so this may run inside a tap on one of them.
void ShopViewController::LoadShopProducts() {
  // Hidden at once because destruction waits for the end of the frame; otherwise old and new cards
  // would show together.
  for (const Ref<SceneObject>& card : shelves_.CardContainer->Children()) card->SetActive(false);
  shelves_.CardContainer->DestroyChildren();

  std::vector<ShopController::ProductStream> taps;
  for (const ShopProductBase* product : OnSale(CandidatesOf(*catalogue_), *shopController_)) {
    taps.push_back(PlaceCard(*product));
  }
  // Replaces the previous subscription, so taps on the old cards no longer buy. Merging puts all
  // cards under one tap limit.
  selling_ = shopController_->PurchaseOnTap(ShopController::ProductStream::MergeAll(taps));
}

Observable<const ProductBase*> ShopViewController::PlaceCard(const ProductBase& product) const {
  SceneObject& container = *shelves_.CardContainer;
  const bool adsRemoved = userData_->ADRemovalEnabled.Value();
  // Tested before the card branches, so locked cans leave no card behind. The empty stream adds
  // nothing to the merged taps.
  if (dynamic_cast<const WateringCanProduct*>(&product) && !userData_->WateringCanUnlocked()) return {};

  if (const auto* item = dynamic_cast<const ProductItem*>(&product)) {
    return shelves_.ProductCard(container).Init(*item, *shopSettings_, adsRemoved);
  }
  if (const auto* bundle = dynamic_cast<const ProductBundle*>(&product)) {
    return shelves_.BundleCard(container).Init(*bundle, *shopSettings_);
  }
  // Once ads are removed this product falls through to the empty stream, which is why a refresh
  // makes its card disappear.
  if (const auto* stopAds = dynamic_cast<const StopAds*>(&product); stopAds && !adsRemoved) {
    return shelves_.StopAdsCard(container).Init(*stopAds);
  }
  return {};
}

}  // namespace lorvane::economy
