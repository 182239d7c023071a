/*
 * Works out when a subscription ends from its purchase time and period code, and builds the
 * player's record from that. An unlisted code throws, and the exception passes through
 * SubscriptionOf to its caller.
 */
#include "economy/store/subscription_record.h"

#include <stdexcept>

namespace lorvane::economy {

std::optional<SubscriptionManagerCustom> SubscriptionOf(const platform::StoreProduct& product) {
  if (product.Type != platform::StoreProductType::Subscription || !product.Terms) return std::nullopt;
  const platform::SubscriptionTerms& terms = *product.Terms;
  return {{product, GetEndTime(terms.PurchaseTime, terms.Period), terms.PurchaseTime, terms.AutoRenewing}};
}

DateTime GetEndTime(DateTime purchaseTime, std::string_view period) {
  if (period == "P1W") return purchaseTime.AddDays(7);
  // Weeks are fixed days and months follow the calendar: bought on 1 March, P4W ends on 29 March
  // and P1M on 1 April.
  if (period == "P4W") return purchaseTime.AddDays(28);
  if (period == "P1M") return purchaseTime.AddMonths(1);
  if (period == "P3M") return purchaseTime.AddMonths(3);
  if (period == "P6M") return purchaseTime.AddMonths(6);
  if (period == "P1Y") return purchaseTime.AddMonths(12);
  throw std::out_of_range(fmt::format("period: \"{}\" is not a subscription period", period));
}

}  // namespace lorvane::economy
