/*
 * Loads the pictures and quantity wordings of goods into two maps, and answers from them when a
 * view is filled in. Pictures are found by a key from the catalogue, wordings by the kind of item.
 * The object keeps a reference to Pictures, which must outlive it.
 */
#include "economy/catalogue/shop_settings.h"

#include "economy/catalogue/shop_configuration.h"
#include "engine/assets/pictures.h"
#include "engine/core/json_reader.h"
#include "engine/text/culture.h"
#include "engine/ui/image.h"
#include "presentation/graphics/native_size.h"

namespace lorvane::economy {

ShopSettings::ShopSettings(const JsonReader& config, Pictures& pictures) : pictures_(pictures) {
  for (const auto& [key, image] : config["images"].Members()) {
    productImages_.try_emplace(key, image.Get<std::string>("address"), image.Get("native", false));
  }
  // Of two entries for one kind the first is kept, since try_emplace does not overwrite.
  for (const JsonReader& entry : config["quantities"].Items()) {
    quantities_.try_emplace(ReadItemType(entry["type"]), Text(entry.Get<std::string>("text")),
                            entry.Get("plain", ""));
  }
}

void ShopSettings::SetProductImage(const std::string& key, Image& image) const {
  const auto found = productImages_.find(key);
  const ImageDefinition definition = found == productImages_.end() ? ImageDefinition() : found->second;
  image.SetSprite(pictures_.Get(definition.ImageAddress));
  if (definition.SetNative) presentation::SetNativeSpritePivot(image);
}

LocalizedString ShopSettings::GetProductQuantityString(ProductItemType kind, int quantity) const {
  const auto found = quantities_.find(kind);
  return found == quantities_.end() ? LocalizedString() : found->second.Localized.With(quantity);
}

// The number goes in as text already formatted for the culture, so a pattern such as "+{}" works,
// while one that asks for an integer, such as "{:d}", makes fmt throw here.
std::string ShopSettings::GetProductQuantitySpriteText(ProductItemType kind, int quantity) const {
  const auto found = quantities_.find(kind);
  if (found == quantities_.end()) return {};
  return fmt::format(fmt::runtime(found->second.Plain), Culture::Current().FormatNumber(quantity));
}

}  // namespace lorvane::economy
