// The kinds of thing that the game sells.
#pragma once

#include <string>

#include "contracts/currency/product_item_type.h"
#include "engine/text/localized_string.h"

namespace lorvane::economy {

using contracts::ProductItemType;

struct ProductBase {
  virtual ~ProductBase() = default;

  const std::string& Id() const { return AndroidProductId; }

  std::string IosProductId;
  std::string AndroidProductId;
  // For analytics.
  std::string Tag;
  // A disabled product is not offered, but is still credited if the store reports it.
  bool Enabled = true;
  // The store's own wording. Empty until the store has started.
  std::string Price;
};

struct ShopProductBase : ProductBase {
  int DisplayOrder = 0;
};

struct ProductItem : ShopProductBase {
  ProductItemType ItemType{};
  int Quantity = 0;
  int FreePercent = 0;
  bool ContainsStopAds = false;
  bool IsBestDeal = false;
  bool IsBestPrice = false;
  std::string ImageId;
};

struct WateringCanProduct final : ProductItem {};

struct ProductBundle final : ShopProductBase {
  int CoinQuantity = 0;
  int HintQuantity = 0;
  int HintCellQuantity = 0;
  bool IsBestBundle = false;
  std::string BundleImageId;
  std::string CoinsImageId;
  LocalizedString BundleName;
};

struct StopAds final : ShopProductBase {
  std::string ImageId;
};

struct SpecialOffer final : ProductBase {
  bool ContainsStopAds() const {
    return Item1Type == ProductItemType::StopAds || Item2Type == ProductItemType::StopAds;
  }
  int QuantityOf(ProductItemType kind) const {
    return (Item1Type == kind ? Item1Quantity : 0) + (Item2Type == kind ? Item2Quantity : 0);
  }

  ProductItemType Item1Type{};
  int Item1Quantity = 0;
  std::string Item1ImageId;
  ProductItemType Item2Type{};
  int Item2Quantity = 0;
  std::string Item2ImageId;
  int FreePercent = 0;
  int FirstDisplayLevelIndex = 0;
};

struct PiggyBank final : ProductBase {
  int StartAmount = 0;
  int MaxAmount = 0;
  int ValuePerLevel = 0;
  // How long it is on sale once unlocked.
  int TimerInMinutes = 0;
  int LevelToUnlock = 0;
};

}  // namespace lorvane::economy
