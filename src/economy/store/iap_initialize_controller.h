// Starts the store with the catalogue's products, and again after each failure.
#pragma once

#include "economy/store/iap_manager.h"
#include "foundation/abstract_controller.h"

namespace lorvane::economy {

class ILastInAppPurchaseSaveDataStream;
class IShopConfigurationStream;
class ShopConfiguration;

// An id that comes twice keeps its last type.
ShopItems ShopItemsOf(const ShopConfiguration& catalogue);

class IAPInitializeController final : public AbstractController<> {
 public:
  static constexpr Seconds RetryInterval{5};

  // Fires once the purchase history has been read; never, while there is no history.
  Observable<Unit> SaveDataInitialized() const;

 private:
  void InitializeController() override;
  void StartStore(const ShopItems& items);

  Inject<IShopConfigurationStream> catalogue_{*this};
  Inject<IAPManager> iapManager_{*this};
  InjectOptional<ILastInAppPurchaseSaveDataStream> history_{*this};
};

void IAPInstaller(Container& container);

}  // namespace lorvane::economy
