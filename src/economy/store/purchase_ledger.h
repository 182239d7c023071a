// Sees to it that a purchase is neither lost nor paid twice, whenever the process dies. See docs/shop.md.
#pragma once

#include "economy/store/purchase_outcomes.h"
#include "engine/core/task.h"
#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::economy {

class IAPManager;

class PurchaseLedger final : public AbstractController<> {
 public:
  static constexpr Seconds RetryInterval{5};

  // Runs `credit` unless this profile has had the purchase already, and tells the store once the goods and
  // the entry are on disk. If `credit` throws, nothing is entered and the purchase stays with the store.
  void Settle(const StoreProduct& purchase, const Action& credit);

 private:
  void InitializeController() override {}
  Task<> ConfirmOnceSaved(StoreProduct purchase);

  Inject<data::UserData> userData_{*this};
  Inject<IAPManager> iapManager_{*this};
};

}  // namespace lorvane::economy
