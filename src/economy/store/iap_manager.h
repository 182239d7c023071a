// The game's one door to the store. It knows nothing of goods.
#pragma once

#include <set>
#include <span>

#include "economy/store/purchase_outcomes.h"
#include "economy/store/subscription_record.h"
#include "engine/core/inject.h"
#include "engine/core/lifecycle.h"
#include "engine/core/reactive_property.h"
#include "engine/core/subject.h"

namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class IDevice;
class IReachability;
}  // namespace lorvane::platform

namespace lorvane::economy {

using ShopItems = std::vector<platform::StoreListing>;
using StoreIds = std::set<std::string>;

// Failures are outcomes, never exceptions. No outcome is replayed to a late subscriber.
class IAPManager final : public Injectable, public IDisposable, private platform::IStoreObserver {
 public:
  static constexpr Seconds TimeOut{3};

  void Initialize(const ShopItems& shopItems);
  bool IsInitialized() const { return initialized_; }
  bool IsOnline() const;
  void AddAdditionalProduct(ShopItems newProducts, Action success, platform::IStore::FetchFailed failure);
  void Dispose() override;

  void BuyProductId(const std::string& productId);
  // Ends a purchase for good: only for one whose goods are on disk. False if the store still holds it.
  bool ConsumeProduct(const StoreProduct& product);
  // Always ends in a failure: this store restores by itself, when it starts.
  void RestorePurchases();
  void ManageSubscription();

  // The store knows nothing until it has started.
  std::optional<StoreProduct> GetProduct(const std::string& productId) const;
  std::optional<std::string> GetProductPriceFromStore(const std::string& productId) const;
  StoreIds GetAllStoreProductIds() const;
  StoreIds GetAvailableStoreProductIds() const;

  Observable<IAPInitializedInfo> Initialized() const { return starts_; }
  Observable<PurchasedProduct> Purchased() const { return purchased_; }
  Observable<RestoredProduct> Restored() const { return restored_; }
  Observable<PurchaseFailedProduct> PurchaseFailed() const { return purchaseFailed_; }
  Observable<DeferredPurchase> Deferred() const { return deferred_; }
  Observable<RestoreProductsFailed> RestoreFailed() const { return restoreFailed_; }
  ReadOnlyReactiveProperty<std::optional<SubscriptionManagerCustom>> CurrentSubscription() const {
    return currentSubscription_;
  }

 private:
  void OnInitialized() override;
  void OnInitializeFailed(platform::StoreStartFailure reason, const std::string& message) override;
  void ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;
  void OnPurchaseDeferred(const StoreProduct& product) override;

  std::span<const StoreProduct> Products() const;

  Inject<platform::IStore> store_{*this};
  Inject<platform::IReachability> reachability_{*this};
  Inject<platform::IDevice> device_{*this};
  Inject<Settings> settings_{*this};

  bool initialized_ = false;
  // From each start until the next purchase, what the store reports is a restoration.
  bool restorePurchaseMode_ = false;
  Subject<IAPInitializedInfo> starts_;
  Subject<PurchasedProduct> purchased_;
  Subject<RestoredProduct> restored_;
  Subject<PurchaseFailedProduct> purchaseFailed_;
  Subject<DeferredPurchase> deferred_;
  Subject<RestoreProductsFailed> restoreFailed_;
  ReactiveProperty<std::optional<SubscriptionManagerCustom>> currentSubscription_;
  Subscription timeOut_;
};

}  // namespace lorvane::economy
