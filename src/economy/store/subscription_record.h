// A store subscription that the player holds, and when it ends.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/clock.h"
#include "platform/store.h"

namespace lorvane::economy {

struct SubscriptionManagerCustom {
  bool IsActive(const IClock& clock) const { return EndTime > clock.UtcNow(); }
  TimeSpan RemainingTime(const IClock& clock) const { return EndTime - clock.UtcNow(); }

  platform::StoreProduct Product;
  DateTime EndTime;
  DateTime PurchaseTime;
  bool AutoRenewable = false;
};

// Nothing unless the product is a subscription that has been bought.
std::optional<SubscriptionManagerCustom> SubscriptionOf(const platform::StoreProduct& product);

// Throws std::out_of_range for a period that the store does not sell.
DateTime GetEndTime(DateTime purchaseTime, std::string_view period);

}  // namespace lorvane::economy
