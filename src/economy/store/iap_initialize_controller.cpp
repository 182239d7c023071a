/*
 * Turns the shop catalogue into the store's list of products and keeps asking the store to start
 * until it succeeds. Each catalogue that arrives begins a round of its own: a failure reported by
 * the manager is followed by a wait for the network and then by another start with the same items.
 */
#include "economy/store/iap_initialize_controller.h"

#include <algorithm>

#include "economy/catalogue/shop_configuration.h"
#include "economy/store/purchase_history_streams.h"
#include "foundation/binding.h"

namespace lorvane::economy {

ShopItems ShopItemsOf(const ShopConfiguration& catalogue) {
  using platform::StoreProductType;
  ShopItems items;
  const auto add = [&items](const ProductBase& product,
                            StoreProductType type = StoreProductType::Consumable) {
    // Searching by id keeps one entry per id: if "a" is first added as a consumable and later as
    // StopAds, its entry is overwritten in place and goes out as non-consumable. The order of the
    // calls below therefore decides which type wins.
    const auto listed = std::ranges::find(items, product.Id(), &platform::StoreListing::Id);
    (listed == items.end() ? items.emplace_back() : *listed) = {product.Id(), type};
  };
  std::ranges::for_each(catalogue.Bundles, add);
  std::ranges::for_each(catalogue.Products, add);
  std::ranges::for_each(catalogue.SpecialOffers, add);
  std::ranges::for_each(catalogue.WateringCanProducts, add);
  add(catalogue.StopAds, StoreProductType::NonConsumable);
  add(catalogue.PiggyBank);
  return items;
}

Observable<Unit> IAPInitializeController::SaveDataInitialized() const {
  return history_ ? history_->Take(1).AsUnit() : Observable<Unit>::Never();
}

void IAPInitializeController::InitializeController() {
  catalogue_->Subscribe([this](const ShopConfiguration* catalogue) { StartStore(ShopItemsOf(*catalogue)); })
      .AddTo(Disposable);
}

// It listens first, because a start can fail within the call.
void IAPInitializeController::StartStore(const ShopItems& items) {
  const auto nextCheckOnline = [this] {
    // The network is looked at on ticks only: if it comes back after 12 seconds, the retry follows
    // at 15.
    return Interval(RetryInterval).First([this] { return iapManager_->IsOnline(); });
  };
  // Switch drops a wait that is still running when another failure arrives, so two failures in
  // quick succession lead to one retry, not two.
  iapManager_->Initialized()
      .Where([](const IAPInitializedInfo& start) { return !start.Success; })
      .Select(nextCheckOnline)
      .Switch()
      .Subscribe([this, items] { iapManager_->Initialize(items); })
      .AddTo(Disposable);
  iapManager_->Initialize(items);
}

void IAPInstaller(Container& container) {
  BindController<IAPInitializeController>(container);
  BindController<InAppPurchaseSaveDataController>(container);
  container.Bind<IAPManager>();
  BindController<CurrentInAppPurchaseSaveController>(container);
}

}  // namespace lorvane::economy
