// How goods are shown: their pictures and the wording of their quantities, from config/shop_settings.json.
#pragma once

#include <map>
#include <string>

#include "economy/catalogue/products.h"

namespace lorvane::inline engine {
class Image;
class JsonReader;
class Pictures;
}  // namespace lorvane::inline engine

namespace lorvane::economy {

class ShopSettings {
 public:
  ShopSettings(const JsonReader& config, Pictures& pictures);

  // An unknown key clears the image.
  void SetProductImage(const std::string& key, Image& image) const;
  // "250 coins". Empty for a kind that has no wording.
  LocalizedString GetProductQuantityString(ProductItemType kind, int quantity) const;
  // "+250" and a small picture, the same in every language. Empty for a kind that has no wording.
  std::string GetProductQuantitySpriteText(ProductItemType kind, int quantity) const;

 private:
  struct ImageDefinition {
    std::string ImageAddress;
    bool SetNative = false;
  };
  struct Wordings {
    LocalizedString Localized;
    std::string Plain;
  };

  Pictures& pictures_;
  std::map<std::string, ImageDefinition> productImages_;
  std::map<ProductItemType, Wordings> quantities_;
};

}  // namespace lorvane::economy
