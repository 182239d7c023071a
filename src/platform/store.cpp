/*
 * Names failure reasons by using each enumerator's value as an index into a table.
 */
#include "platform/store.h"

#include <array>

namespace lorvane::platform {

std::string_view NameOf(PurchaseFailure reason) {
  // Must keep the enum's order: UserCancelled is 4 and takes the fifth name. A value past the end
  // makes at() throw.
  constexpr std::array Names{
      "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
      "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
  return Names.at(static_cast<std::size_t>(reason));
}

std::string_view NameOf(StoreStartFailure reason) {
  constexpr std::array Names{"PurchasingUnavailable", "NoProductsAvailable", "ApplicationUnrecognised"};
  return Names.at(static_cast<std::size_t>(reason));
}

}  // namespace lorvane::platform
