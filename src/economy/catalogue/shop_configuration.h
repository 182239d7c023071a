// The catalogue: everything that the game sells, from config/shop.json.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "economy/catalogue/products.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::inline engine {
class JsonReader;
}
namespace lorvane::inline foundation {
class IRemoteConfigStream;
}

namespace lorvane::economy {

ProductItemType ReadItemType(const JsonReader& name);

// One for the process. Everything else points at its products, which never move.
class ShopConfiguration {
 public:
  // Throws a JsonError that names the field at fault.
  explicit ShopConfiguration(const JsonReader& config);
  ShopConfiguration(const ShopConfiguration&) = delete;
  ShopConfiguration& operator=(const ShopConfiguration&) = delete;

  // Of two products with one id, the later is kept.
  void BuildIndex();
  // Null for an unknown id, and before the index is built.
  const ProductBase* GetProduct(std::string_view storeId) const;

  std::vector<ProductBundle> Bundles;
  std::vector<ProductItem> Products;
  std::vector<SpecialOffer> SpecialOffers;
  std::vector<WateringCanProduct> WateringCanProducts;
  economy::StopAds StopAds;
  economy::PiggyBank PiggyBank;

 private:
  std::map<std::string, const ProductBase*, std::less<>> allProducts_;
};

// The catalogue, indexed, once the first remote configuration has come. The store starts only then, so
// whatever follows from the store can inject the catalogue itself.
class IShopConfigurationStream : public IStream<ShopConfiguration*> {};

class ShopConfigurationStream final : public RepeatableStream<IShopConfigurationStream> {
  void OnInjected() override;

  Inject<IRemoteConfigStream> remoteConfig_{*this};
  Inject<ShopConfiguration> catalogue_{*this};
};

}  // namespace lorvane::economy
