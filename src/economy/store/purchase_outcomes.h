// What the purchase service reports.
#pragma once

#include <optional>

#include "platform/store.h"

namespace lorvane::economy {

using platform::PurchaseFailure;
using platform::StoreProduct;

enum class PurchaseEnvironment { Unknown, Test, Production };
enum class RestoreSource { LoadSaveData = 1, iOSRestoreButton, AndroidInit, iOSRestoreWithOtherPurchase };
enum class RestoreFailedReason { NoInternet = 1, RestoreError, PlatformNotSupported };

struct IAPInitializedInfo {
  bool Success = false;
};

struct PurchasedProduct {
  StoreProduct Product;
  PurchaseEnvironment Environment{};
};

// A purchase that the store delivers again.
struct RestoredProduct {
  StoreProduct Product;
  economy::RestoreSource RestoreSource = economy::RestoreSource::LoadSaveData;
  PurchaseEnvironment Environment{};
};

struct PurchaseFailedProduct {
  std::optional<StoreProduct> Product;
  PurchaseFailure Reason{};

  // Two failures of one product are the same failure, whatever their reasons.
  bool operator==(const PurchaseFailedProduct& other) const {
    if (Product) return other.Product && Product->Id == other.Product->Id;
    return !other.Product && Reason == other.Reason;
  }
};

struct DeferredPurchase {
  StoreProduct Product;
};

struct RestoreProductsFailed {
  RestoreFailedReason Reason = RestoreFailedReason::RestoreError;
};

}  // namespace lorvane::economy
