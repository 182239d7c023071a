/*
 * Sends purchases to the store and turns its answers into goods, reports and messages. Purchase
 * only announces and asks; the outcome arrives later through the subscriptions made in
 * InitializeController. Purchases and restores both credit through GiveProductPurchased, where the
 * ledger decides whether the giver runs. The outcome events wait for their popup to close, and
 * each kind keeps its wait in a field of its own.
 */
#include "economy/shop/shop_controller.h"

#include "contracts/currency/purchase_initiated_stream.h"
#include "contracts/currency/purchase_report_stream.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/shop/product_giver.h"
#include "economy/shop/purchase_completed_popup.h"
#include "economy/shop/shop_streams.h"
#include "economy/store/purchase_ledger.h"
#include "engine/core/log.h"
#include "navigation/popups/messages/message_popups.h"

namespace lorvane::economy {
namespace {

constexpr const char* LocalizationTableName = "UIText";

const char* MessageFor(PurchaseFailure reason) {
  switch (reason) {
    case PurchaseFailure::UserCancelled: return "Shop/Messages/PurchaseCancelled";
    case PurchaseFailure::SignatureInvalid: return "Shop/Messages/CannotVerify";
    default: return "Shop/Messages/CannotComplete";
  }
}

// The product is null if the catalogue does not know the id. The report is still complete apart
// from its tag, because everything else comes from the store's data.
contracts::PurchaseReport ReportOf(const PurchasedProduct& purchase, const ProductBase* product) {
  const StoreProduct& bought = purchase.Product;
  return {.ProductId = bought.Id,
          .StoreSpecificId = bought.Id,
          .Tag = product ? std::optional(product->Tag) : std::nullopt,
          .LocalizedPrice = bought.Price,
          .IsoCurrencyCode = bought.CurrencyCode,
          .TransactionId = bought.TransactionId,
          .Receipt = bought.Receipt,
          .IsTest = purchase.Environment == PurchaseEnvironment::Test};
}

// The wait lasts as long as the returned subscription, so callers keep it in a field. A newer
// outcome of the same kind takes over that field and ends the older wait.
Subscription PublishAfter(const Observable<Unit>& popupClosed, Subject<const ProductBase*> event,
                          const ProductBase* product) {
  return popupClosed.Subscribe([event, product] { event.OnNext(product); });
}

}  // namespace

void ShopController::Purchase(const ProductBase& product) {
  // Both announcements go out before the store is asked, so listeners know of the purchase before
  // any outcome can arrive.
  purchaseInitiated_->OnNext({});
  purchasing_.OnNext(&product);
  iapManager_->BuyProductId(product.Id());
}

Subscription ShopController::PurchaseOnTap(const ProductStream& taps) {
  // The first tap passes and those in the next few frames are dropped: after a tap in frame 10,
  // one in frame 12 is lost. The limit covers the whole stream, so with merged cards it also stops
  // a quick tap on a different card.
  return taps.ThrottleFirstFrame(FramesBetweenTaps).Subscribe([this](const ProductBase* product) {
    Purchase(*product);
  });
}

bool ShopController::RefreshPrice(ProductBase& product) const {
  const auto price = iapManager_->GetProductPriceFromStore(product.Id());
  // An unknown product keeps the price it had; OnSale uses the false result to drop it.
  if (price) product.Price = *price;
  return price.has_value();
}

void ShopController::InitializeController() {
  IAPManager& store = *iapManager_;
  store.Initialized()
      .Where(&IAPInitializedInfo::Success)
      .Subscribe([this] { OnStoreStarted(); })
      .AddTo(Disposable);
  store.Purchased()
      .Subscribe([this](const PurchasedProduct& purchase) { OnPurchased(purchase); })
      .AddTo(Disposable);
  store.Restored()
      .Subscribe([this](const RestoredProduct& again) { GiveProductPurchased(again.Product); })
      .AddTo(Disposable);
  store.PurchaseFailed()
      .Subscribe([this](const PurchaseFailedProduct& failure) { OnFailed(failure); })
      .AddTo(Disposable);
  store.Deferred()
      .Subscribe([this](const DeferredPurchase& deferral) { OnDeferred(deferral); })
      .AddTo(Disposable);
}

void ShopController::OnStoreStarted() {
  for (SpecialOffer& offer : catalogue_->SpecialOffers) RefreshPrice(offer);
  RefreshPrice(catalogue_->StopAds);
  RefreshPrice(catalogue_->PiggyBank);
  // Set after the prices, because this value wakes the shop and other waiting readers. Bundles and
  // packs are not priced above; OnSale does that when the shop loads.
  purchasableProducts_.SetValue(iapManager_->GetAvailableStoreProductIds());
}

void ShopController::OnPurchased(const PurchasedProduct& purchase) {
  const ProductBase* product = catalogue_->GetProduct(purchase.Product.Id);
  // Reported before the credit and whatever its result, so a product the catalogue does not know
  // is reported as well.
  reports_->OnNext(ReportOf(purchase, product));
  completing_ = PublishAfter(GiveProductPurchased(purchase.Product), complete_, product);
}

void ShopController::OnFailed(const PurchaseFailedProduct& failure) {
  // The store may fail without naming a product; the event then carries null.
  failing_ = PublishAfter(ShowMessage("Shop/Messages/PurchaseFailure", MessageFor(failure.Reason)), failed_,
                          failure.Product ? catalogue_->GetProduct(failure.Product->Id) : nullptr);
}

void ShopController::OnDeferred(const DeferredPurchase& deferral) {
  deferring_ = PublishAfter(ShowMessage("Shop/PurchaseDefered/Title", "Shop/Messages/PurchaseDefered"),
                            deferred_, catalogue_->GetProduct(deferral.Product.Id));
}

Observable<Unit> ShopController::GiveProductPurchased(const StoreProduct& purchase) {
  const ProductBase* product = catalogue_->GetProduct(purchase.Id);
  if (!product) {
    // The store keeps it, for a version of the game that knows what it is.
    log::Error("Try to give unknown product {}", purchase.Id);
    // Returns without calling Settle, so the ledger never hears of this purchase. The signal fires
    // at once, as there is no popup to wait for.
    return Observable<Unit>::Return({});
  }

  std::optional<GivenProduct> given;
  // The callback fills a local by reference and the result is read straight after, so Settle has
  // to run it before returning. If it does not run it, nothing is credited, no popup opens and the
  // returned signal fires at once.
  ledger_->Settle(purchase, [&] {
    closeProductPopup_->OnNext({});
    given = giver_->Give(*product);
  });
  return given ? completedPopup_->Display(*given) : Observable<Unit>::Return({});
}

Observable<Unit> ShopController::ShowMessage(std::string titleKey, std::string messageKey) {
  return messagePopup_->DisplayMessage(
      navigation::SimpleLocalizedMessage{LocalizationTableName, std::move(titleKey), std::move(messageKey)});
}

}  // namespace lorvane::economy
