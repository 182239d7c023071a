// Turns a product into coins, hints, cans and the removal of ads.
#pragma once

#include "economy/catalogue/products.h"
#include "engine/core/inject.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
class CurrenciesCurrentValueController;
}

namespace lorvane::economy {

class IRefreshShopViewStream;
class IUpdatePiggyBankButtonStream;

enum class StopAdsSourceType { None, Buy, Gift, AdminMessage };

// What the player is told afterwards.
struct GivenProduct {
  const ProductBase* Product = nullptr;
  int PiggyBankAmount = 0;
  // Ads showed until this purchase.
  bool ShowStopAds = false;
};

// Nothing here can fail half way: the catalogue has been checked when it was read.
class ProductGiver final : public Injectable {
 public:
  // Throws std::out_of_range, having given nothing, for a product of a kind that the shop does not sell.
  GivenProduct Give(const ProductBase& product);

 private:
  void GiveProductToUser(ProductItemType kind, int quantity);
  void GiveStopAdsToUser(StopAdsSourceType source);
  int BreakPiggyBank();

  Inject<data::UserData> userData_{*this};
  Inject<hud::CurrenciesCurrentValueController> wallet_{*this};
  Inject<IRefreshShopViewStream> refreshShopView_{*this};
  Inject<IUpdatePiggyBankButtonStream> piggyBankButtons_{*this};
};

}  // namespace lorvane::economy
