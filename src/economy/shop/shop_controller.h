// The one place where a product is bought, and where what the store reports becomes goods or a message.
#pragma once

#include "economy/catalogue/products.h"
#include "economy/store/iap_manager.h"
#include "foundation/abstract_controller.h"

namespace lorvane::contracts {
class IPurchaseReportStream;
class PurchaseInitiatedStream;
}  // namespace lorvane::contracts
namespace lorvane::navigation {
class SimpleMessageNormalPriorityPopupFlowEntity;
}

namespace lorvane::economy {

class ICloseProductPopupStream;
class ProductGiver;
class PurchaseCompletedPopupFlowEntity;
class PurchaseLedger;
class ShopConfiguration;

class ShopController final : public AbstractController<> {
 public:
  // Null when the store's outcome names no product of the catalogue.
  using ProductStream = Observable<const ProductBase*>;

  // A purchase button lets one tap through in this many frames.
  static constexpr int FramesBetweenTaps = 5;

  void Purchase(const ProductBase& product);
  Subscription PurchaseOnTap(const ProductStream& taps);
  void RestoreProducts() { iapManager_->RestorePurchases(); }

  // Gives the product the store's price. False if the store does not know it.
  bool RefreshPrice(ProductBase& product) const;
  // Nothing until the store has started; then the ids on sale, replayed.
  ReadOnlyReactiveProperty<StoreIds> PurchasableProducts() const { return purchasableProducts_; }

  ProductStream PurchasingProduct() const { return purchasing_; }
  // These three fire when the outcome's popup has closed, unless another like it has come meanwhile.
  ProductStream PurchaseProductComplete() const { return complete_; }
  ProductStream PurchaseProductFailed() const { return failed_; }
  ProductStream PurchaseProductDeferred() const { return deferred_; }

 private:
  void InitializeController() override;
  void OnStoreStarted();
  void OnPurchased(const PurchasedProduct& purchase);
  void OnFailed(const PurchaseFailedProduct& failure);
  void OnDeferred(const DeferredPurchase& deferral);
  // Fires when the player has been told.
  Observable<Unit> GiveProductPurchased(const StoreProduct& purchase);
  Observable<Unit> ShowMessage(std::string titleKey, std::string messageKey);

  Inject<IAPManager> iapManager_{*this};
  Inject<ShopConfiguration> catalogue_{*this};
  Inject<PurchaseLedger> ledger_{*this};
  Inject<ProductGiver> giver_{*this};
  Inject<contracts::PurchaseInitiatedStream> purchaseInitiated_{*this};
  Inject<contracts::IPurchaseReportStream> reports_{*this};
  Inject<ICloseProductPopupStream> closeProductPopup_{*this};
  Inject<PurchaseCompletedPopupFlowEntity> completedPopup_{*this};
  Inject<navigation::SimpleMessageNormalPriorityPopupFlowEntity> messagePopup_{*this};

  ReactiveProperty<StoreIds> purchasableProducts_ = ReactiveProperty<StoreIds>::WithoutValue();
  Subject<const ProductBase*> purchasing_, complete_, failed_, deferred_;
  Subscription completing_, failing_, deferring_;
};

}  // namespace lorvane::economy
