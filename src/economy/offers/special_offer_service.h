// Which special offers the player may be shown, and when.
#pragma once

#include <vector>

#include "economy/catalogue/products.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Random;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class IFoundWordStream;
}

namespace lorvane::economy {

class IAPManager;
class ShopConfiguration;
class SpecialOfferPopupFlowEntity;

class SpecialOfferService final : public AbstractController<> {
 public:
  static constexpr int LevelsBetweenOffers = 20;

  bool CanPresentSpecialOffer() const;
  // None while no offer may be presented.
  int GetSpecialAvailableOfferCount() const { return static_cast<int>(AvailableOffers().size()); }
  // One at random, or null.
  const SpecialOffer* GetSpecialAvailableOffer() const;

  // Also starts the count of levels again.
  void DisplaySpecialOffer(const SpecialOffer& offer);
  // By its place in the catalogue, for trying it out: the count goes on.
  void DisplaySpecialOffer(int index);
  void ResetGameCount();

 private:
  void InitializeController() override;
  std::vector<const SpecialOffer*> AvailableOffers() const;

  Inject<data::UserData> userData_{*this};
  Inject<contracts::IFoundWordStream> foundWords_{*this};
  Inject<ShopConfiguration> catalogue_{*this};
  Inject<IAPManager> iapManager_{*this};
  Inject<Random> random_{*this};
  Inject<SpecialOfferPopupFlowEntity> popup_{*this};
};

}  // namespace lorvane::economy
