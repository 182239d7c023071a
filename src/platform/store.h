// The store that takes the player's money.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"

namespace lorvane::platform {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable, ApplicationUnrecognised };

std::string_view NameOf(PurchaseFailure reason);
std::string_view NameOf(StoreStartFailure reason);

struct StoreListing {
  std::string Id;
  StoreProductType Type = StoreProductType::Consumable;

  bool operator==(const StoreListing&) const = default;
};

struct SubscriptionTerms {
  // In universal time.
  DateTime PurchaseTime;
  // Such as "P1M".
  std::string Period;
  bool AutoRenewing = false;
};

struct StoreProduct {
  std::string Id;
  StoreProductType Type = StoreProductType::Consumable;
  bool AvailableToPurchase = true;
  // As the player reads it: "0,99 €".
  std::string PriceText;
  // In decimal digits: "0.99".
  std::string Price;
  std::string CurrencyCode;

  // Empty until it is bought. No two purchases share a transaction id.
  std::string TransactionId;
  std::string Receipt;
  std::optional<SubscriptionTerms> Terms;
};

class IStoreObserver {
 public:
  virtual ~IStoreObserver() = default;

  virtual void OnInitialized() = 0;
  // The message may be empty.
  virtual void OnInitializeFailed(StoreStartFailure reason, const std::string& message) = 0;
  // Paid for. It comes again after every start until it is confirmed.
  virtual void ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
  // Waiting for somebody's approval. If it is given, ProcessPurchase follows.
  virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

class IStore {
 public:
  using FetchFailed = Callback<void(StoreStartFailure, const std::string& message)>;

  virtual ~IStore() = default;

  // The observer is called on the main thread, until Disconnect or the next Connect.
  virtual void Connect(std::vector<StoreListing> listings, IStoreObserver& observer) = 0;
  virtual void Disconnect() = 0;

  // Those asked for that the store knows.
  virtual const std::vector<StoreProduct>& Products() const = 0;
  virtual void FetchMore(std::vector<StoreListing> listings, Action onFetched, FetchFailed onFailed) = 0;

  virtual void Buy(const StoreProduct& product) = 0;
  virtual void ReplaceSubscription(const StoreProduct& next, const StoreProduct& current) = 0;
  // Tells the store that the goods are safely delivered. True once it will never report that purchase again.
  virtual bool Confirm(const std::string& transactionId) = 0;
};

}  // namespace lorvane::platform
