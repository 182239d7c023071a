// Fills the shop with a card for each product on sale. It lives for one visit.
#pragma once

#include <vector>

#include "economy/shop/product_cards.h"
#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::economy {

class IRefreshShopViewStream;
class ShopConfiguration;
class ShopController;

struct ShopShelves {
  Ref<SceneObject> CardContainer;
  CardTemplate<ProductExposer> ProductCard;
  CardTemplate<BundleExposer> BundleCard;
  CardTemplate<StopAdsExposer> StopAdsCard;
};

// Those that are enabled and that the store knows, priced, by display order. Equals stay as they came.
std::vector<ShopProductBase*> OnSale(std::vector<ShopProductBase*> candidates, const ShopController& shop);

class ShopViewController final : public AbstractController<> {
 public:
  explicit ShopViewController(ShopShelves shelves) : shelves_(std::move(shelves)) {}

 private:
  void InitializeController() override;
  void LoadShopProducts();
  // Never emits for a product that gets no card.
  Observable<const ProductBase*> PlaceCard(const ProductBase& product) const;

  Inject<ShopController> shopController_{*this};
  Inject<ShopConfiguration> catalogue_{*this};
  Inject<ShopSettings> shopSettings_{*this};
  Inject<IRefreshShopViewStream> refreshShopView_{*this};
  Inject<data::UserData> userData_{*this};

  ShopShelves shelves_;
  Subscription selling_;
};

}  // namespace lorvane::economy
