/*
 * Stands between the game and the platform store: calls go down to the store, its answers come
 * back through the observer callbacks, and these push outcomes onto subjects that others subscribe
 * to. A successful start comes first, since until then product queries find nothing and purchases
 * fail. One mode flag, shared by the calls and the callbacks, decides whether a delivery is
 * reported as a purchase or as a restoration.
 */
#include "economy/store/iap_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/settings/settings.h"
#include "platform/device.h"
#include "platform/reachability.h"

namespace lorvane::economy {
namespace {

using platform::StoreProductType;
using platform::StoreStartFailure;

// Replaces the first occurrence only, and leaves a text without the placeholder as it is.
void Fill(std::string& text, std::string_view placeholder, const std::string& value) {
  if (const auto at = text.find(placeholder); at != std::string::npos)
    text.replace(at, placeholder.size(), value);
}

}  // namespace

void IAPManager::Initialize(const ShopItems& shopItems) {
  // Once started, a further call just reports success again and leaves the connection alone.
  if (initialized_) return starts_.OnNext({true});
  if (!IsOnline()) starts_.OnNext({false});
  // Any outcome on starts_ ends the timer; after 3 silent seconds it reports the failure itself.
  // It is armed before Connect, so that an answer given within that call ends it too. Running out
  // does not stop the store: a later OnInitialized still sets the flag and reports success.
  timeOut_ =
      Timer(TimeOut).TakeUntil<IAPInitializedInfo>(starts_).Subscribe([this] { starts_.OnNext({false}); });
  store_->Connect(shopItems, *this);
}

bool IAPManager::IsOnline() const {
  return reachability_->Current() != platform::NetworkReachability::NotReachable;
}

void IAPManager::AddAdditionalProduct(ShopItems newProducts, Action success,
                                      platform::IStore::FetchFailed failure) {
  if (initialized_) return store_->FetchMore(std::move(newProducts), std::move(success), std::move(failure));
  log::Error("IAPManager - Impossible to add new product, IAPManager not initialized");
  if (failure) failure(StoreStartFailure::PurchasingUnavailable, "IAPManager not initialized");
}

void IAPManager::Dispose() {
  // The timer goes first, so that it cannot report a failed start after the disposal.
  timeOut_.Dispose();
  store_->Disconnect();
  initialized_ = false;
}

void IAPManager::BuyProductId(const std::string& productId) {
  // Cleared before the store is called, so that even an answer given within the call is filed as a
  // purchase. RestorePurchases or a successful start sets it again.
  restorePurchaseMode_ = false;
  if (!initialized_) {
    log::Error("BuyProductID FAIL. Not initialized.");
    return purchaseFailed_.OnNext({std::nullopt, PurchaseFailure::PurchasingUnavailable});
  }
  const auto product = GetProduct(productId);
  if (!product || !product->AvailableToPurchase) {
    log::Error(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    // The product is empty if the id was not found, and filled if the store knows it but does not
    // offer it now.
    return purchaseFailed_.OnNext({product, PurchaseFailure::ProductUnavailable});
  }
  const auto current = currentSubscription_.Value();
  // With a subscription already on record, the store gets both the new product and the old one, so
  // that it can swap them instead of adding a second. Other product types take the plain route
  // even then.
  if (product->Type == StoreProductType::Subscription && current) {
    store_->ReplaceSubscription(*product, current->Product);
  } else {
    store_->Buy(*product);
  }
}

bool IAPManager::ConsumeProduct(const StoreProduct& product) {
  if (!initialized_) {
    log::Error("IAPManager - Impossible to consume product: {}, IAPManager not initialized", product.Id);
    return false;
  }
  log::Info("IAPManager - Consume product: '{}' - Transaction id: \"{}\"", product.Id, product.TransactionId);
  // The transaction id tells one purchase of a consumable from the next, which the product id
  // cannot do.
  return store_->Confirm(product.TransactionId);
}

void IAPManager::RestorePurchases() {
  restorePurchaseMode_ = true;
  if (!IsOnline()) restoreFailed_.OnNext({RestoreFailedReason::NoInternet});
  if (!initialized_) return log::Error("RestorePurchases FAIL. Not initialized.");
  restoreFailed_.OnNext({RestoreFailedReason::PlatformNotSupported});
}

void IAPManager::ManageSubscription() {
  const auto& current = currentSubscription_.Value();
  if (!current) return;
  auto link = settings_->Get<std::string>("subscription_manage_link");
  Fill(link, "%APP_PACKAGE%", settings_->ApplicationId());
  Fill(link, "%SUB_PRODUCT_ID%", current->Product.Id);
  device_->OpenUrl(link);
}

std::optional<StoreProduct> IAPManager::GetProduct(const std::string& productId) const {
  const auto products = Products();
  const auto found = std::ranges::find(products, productId, &StoreProduct::Id);
  if (found == products.end()) return std::nullopt;
  // Returned as a copy, so the caller does not hold on to the store's own list.
  return *found;
}

std::optional<std::string> IAPManager::GetProductPriceFromStore(const std::string& productId) const {
  if (const auto product = GetProduct(productId)) return product->PriceText;
  return std::nullopt;
}

StoreIds IAPManager::GetAllStoreProductIds() const {
  StoreIds ids;
  for (const StoreProduct& product : Products()) ids.insert(product.Id);
  return ids;
}

StoreIds IAPManager::GetAvailableStoreProductIds() const {
  StoreIds ids;
  for (const StoreProduct& product : Products()) {
    if (product.AvailableToPurchase) ids.insert(product.Id);
  }
  return ids;
}

std::span<const StoreProduct> IAPManager::Products() const {
  // The lookups above rely on this guard: before a successful start they search an empty list and
  // do not touch the store.
  if (!initialized_) return {};
  return store_->Products();
}

void IAPManager::OnInitialized() {
  // Set before the loop, because Products() is empty while the flag is false. The subscription is
  // published before the success, so whoever reacts to the start already finds it.
  initialized_ = true;
  restorePurchaseMode_ = true;
  // If several products yield a subscription, each is announced in turn and the last in the
  // store's order remains current.
  for (const StoreProduct& product : Products()) {
    if (auto subscription = SubscriptionOf(product))
      currentSubscription_.SetValueAndForceNotify(subscription);
  }
  starts_.OnNext({true});
}

void IAPManager::OnInitializeFailed(StoreStartFailure reason, const std::string& message) {
  log::Error("OnInitializeFailed error: {}{}", NameOf(reason),
             message.empty() ? "" : ", message: " + message);
  // The flag is not set here, so after a failed first start another Initialize connects anew
  // instead of returning early.
  starts_.OnNext({false});
}

void IAPManager::ProcessPurchase(const StoreProduct& product) {
  // Updated before the outcome goes out, and for restorations as well as purchases, so subscribers
  // to either see the new subscription.
  if (product.Type == StoreProductType::Subscription)
    currentSubscription_.SetValueAndForceNotify(SubscriptionOf(product));
  if (restorePurchaseMode_) {
    log::Info("Restore {} SUCCESS!!", product.Id);
    restored_.OnNext({product, RestoreSource::AndroidInit});
  } else {
    log::Info("Purchase {} SUCCESS!!", product.Id);
    purchased_.OnNext({product});
  }
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
  log::Error("{}: FAIL. Product: '{}', PurchaseFailureReason: {}",
             restorePurchaseMode_ ? "OnRestoreFailed" : "OnPurchaseFailed", product.Id, NameOf(reason));
  // A failed restoration is reported without its product or the store's reason; those are found
  // only in the log.
  if (restorePurchaseMode_) return restoreFailed_.OnNext({RestoreFailedReason::RestoreError});
  purchaseFailed_.OnNext({product, reason});
}

void IAPManager::OnPurchaseDeferred(const StoreProduct& product) {
  log::Info("Purchase deferred android: {}", product.Id);
  deferred_.OnNext({product});
}

}  // namespace lorvane::economy
