// The debug options for the piggy bank and the shop.
#pragma once

#include "debug/options/option_list.h"
#include "engine/core/inject.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
class CommonInjectables;
}
namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::economy {
class ShopConfiguration;
class PiggyBankController;
class IUpdatePiggyBankButtonStream;
class SpecialOfferService;
class StopAdsService;
class PurchaseCompletedPopupFlowEntity;
}  // namespace lorvane::economy

namespace lorvane::debug {

struct PanelValues;

// An option group whose entries call back into this object, so it must live as long as they can be
// used. Both the entries and the fake purchase work on the same panel values.
class ShopOptions final : public Injectable, public IOptionGroup {
 public:
  void Declare(OptionList& options) override;

 private:
  void ResetPiggyBank();
  // The typed number limited to the chosen category, counted from 1. Gives 0 for an empty list and
  // -1 for a category that is a single product, so check it before using it as an index.
  int ProductNumber() const;
  void FakeDisplayProductPurchased();

  Inject<PanelValues> panel_{*this};
  Inject<data::UserData> profile_{*this};
  Inject<hud::CommonInjectables> common_{*this};
  Inject<IClock> clock_{*this};
  // Supplies the counts, the products shown and the piggy bank configuration passed on when its
  // amount is raised.
  Inject<economy::ShopConfiguration> catalogue_{*this};
  Inject<economy::PiggyBankController> piggyBank_{*this};
  Inject<economy::IUpdatePiggyBankButtonStream> piggyBankButtons_{*this};
  Inject<economy::SpecialOfferService> specialOffers_{*this};
  Inject<economy::StopAdsService> stopAds_{*this};
  Inject<economy::PurchaseCompletedPopupFlowEntity> purchasePopup_{*this};
};

}  // namespace lorvane::debug
