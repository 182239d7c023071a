/*
 * Reads the shop's JSON into typed products and finds them again by id. Each reader starts from
 * ReadProduct, which fills the fields that all products share, and then adds those of its own
 * kind. The ShopConfiguration constructor runs the readers over the sections, but leaves the index
 * empty. ShopConfigurationStream has BuildIndex fill it when the first remote configuration comes,
 * and only then passes the catalogue on, so that its subscribers can rely on GetProduct.
 */
#include "economy/catalogue/shop_configuration.h"

#include "engine/core/json_reader.h"
#include "foundation/remote_config/remote_config_stream.h"

namespace lorvane::economy {
namespace {

template <class Product>
Product ReadProduct(const JsonReader& entry) {
  Product product;
  product.AndroidProductId = entry.Get<std::string>("id");
  // Needs the Android id to be read already, as that stands in for a missing iosId.
  product.IosProductId = entry.Get("iosId", product.AndroidProductId);
  product.Tag = entry.Get<std::string>("tag");
  product.Enabled = entry.Get("enabled", true);
  // Special offers and the piggy bank have no DisplayOrder, so a plain `if` would not compile for
  // them.
  if constexpr (std::derived_from<Product, ShopProductBase>) product.DisplayOrder = entry.Get<int>("order");
  return product;
}

template <class Item>
Item ReadItem(const JsonReader& entry) {
  auto item = ReadProduct<Item>(entry);
  // The section alone decides the kind of a watering can, so its entry needs no "type".
  item.ItemType =
      std::same_as<Item, WateringCanProduct> ? ProductItemType::WateringCan : ReadItemType(entry["type"]);
  item.Quantity = entry["quantity"].AtLeast(0);
  item.FreePercent = entry.Get("freePercent", 0);
  item.ContainsStopAds = entry.Get("stopsAds", false);
  item.IsBestDeal = entry.Get("bestDeal", false);
  item.IsBestPrice = entry.Get("bestPrice", false);
  item.ImageId = entry.Get<std::string>("image");
  return item;
}

ProductBundle ReadBundle(const JsonReader& entry) {
  auto bundle = ReadProduct<ProductBundle>(entry);
  bundle.CoinQuantity = entry["coins"].AtLeast(0);
  bundle.HintQuantity = entry["hints"].AtLeast(0);
  bundle.HintCellQuantity = entry["letterHints"].AtLeast(0);
  bundle.IsBestBundle = entry.Get("best", false);
  bundle.BundleImageId = entry.Get<std::string>("image");
  bundle.CoinsImageId = entry.Get<std::string>("coinsImage");
  bundle.BundleName = Text(entry.Get<std::string>("name"));
  return bundle;
}

std::tuple<ProductItemType, int, std::string> ReadOfferLine(const JsonReader& line) {
  const ProductItemType type = ReadItemType(line["type"]);
  // ReadItemType accepts these two kinds, so an offer has to turn them away itself.
  if (type == ProductItemType::PiggyBank || type == ProductItemType::WateringCan) {
    line["type"].Fail("cannot be part of an offer");
  }
  return {type, line["quantity"].AtLeast(0), line.Get<std::string>("image")};
}

SpecialOffer ReadOffer(const JsonReader& entry) {
  auto offer = ReadProduct<SpecialOffer>(entry);
  std::tie(offer.Item1Type, offer.Item1Quantity, offer.Item1ImageId) = ReadOfferLine(entry["item1"]);
  std::tie(offer.Item2Type, offer.Item2Quantity, offer.Item2ImageId) = ReadOfferLine(entry["item2"]);
  offer.FreePercent = entry.Get("freePercent", 0);
  offer.FirstDisplayLevelIndex = entry.Get("firstLevel", 0);
  return offer;
}

StopAds ReadStopAds(const JsonReader& entry) {
  auto product = ReadProduct<StopAds>(entry);
  product.ImageId = entry.Get<std::string>("image");
  return product;
}

PiggyBank ReadPiggyBank(const JsonReader& entry) {
  auto bank = ReadProduct<PiggyBank>(entry);
  bank.StartAmount = entry["startAmount"].AtLeast(0);
  bank.MaxAmount = entry.Get<int>("maxAmount");
  // The maximum must be strictly greater: with a start of 100, 100 fails and 101 passes.
  if (bank.MaxAmount <= bank.StartAmount) entry["maxAmount"].Fail("must be above startAmount");
  bank.ValuePerLevel = entry["valuePerLevel"].AtLeast(0);
  bank.TimerInMinutes = entry["timerInMinutes"].AtLeast(0);
  bank.LevelToUnlock = entry["levelToUnlock"].AtLeast(0);
  return bank;
}

}  // namespace

// Inside this function the enumerators StopAds and PiggyBank hide the product structs of the same
// names.
ProductItemType ReadItemType(const JsonReader& name) {
  using enum ProductItemType;
  return name.OneOf<ProductItemType>({{"Coins", Coins},
                                      {"Hint", Hint},
                                      {"HintCell", HintCell},
                                      {"StopAds", StopAds},
                                      {"PiggyBank", PiggyBank},
                                      {"WateringCan", WateringCan}});
}

// The vectors get their full length here. Once BuildIndex has stored the addresses of their
// elements, adding to them or removing from them could leave the index dangling.
ShopConfiguration::ShopConfiguration(const JsonReader& config)
    : Bundles(config["bundles"].List(ReadBundle)),
      Products(config["products"].List(ReadItem<ProductItem>)),
      SpecialOffers(config["specialOffers"].List(ReadOffer)),
      WateringCanProducts(config["wateringCans"].List(ReadItem<WateringCanProduct>)),
      StopAds(ReadStopAds(config["stopAds"])),
      PiggyBank(ReadPiggyBank(config["piggyBank"])) {}

// A later assignment replaces an earlier one, so a bundle wins over a plain product with the same
// id. Disabled products are indexed too, which lets a purchase of one still be found.
void ShopConfiguration::BuildIndex() {
  const auto add = [this](const ProductBase& product) { allProducts_[product.Id()] = &product; };
  std::ranges::for_each(Products, add);
  std::ranges::for_each(Bundles, add);
  std::ranges::for_each(SpecialOffers, add);
  std::ranges::for_each(WateringCanProducts, add);
  add(StopAds);
  add(PiggyBank);
}

const ProductBase* ShopConfiguration::GetProduct(std::string_view storeId) const {
  const auto found = allProducts_.find(storeId);
  return found == allProducts_.end() ? nullptr : found->second;
}

// Later remote configurations change nothing here, because of Take(1).
void ShopConfigurationStream::OnInjected() {
  SetObservable(remoteConfig_->Take(1).Select([this] {
    catalogue_->BuildIndex();
    return &*catalogue_;
  }));
}

}  // namespace lorvane::economy
