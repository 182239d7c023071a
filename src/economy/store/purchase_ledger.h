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

  // Whether the purchase is new to this profile. If so, the caller must credit it before the frame ends, so
  // that the goods and the entry are saved together. Either way the store is told once they are on disk.
  [[nodiscard]] bool Enter(const StoreProduct& purchase);

 private:
  void InitializeController() override {}
  Task<> ConfirmOnceSaved(StoreProduct purchase);

  Inject<data::UserData> userData_{*this};
  Inject<IAPManager> iapManager_{*this};
};

}  // namespace lorvane::economy
