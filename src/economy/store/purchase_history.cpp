/*
 * Converts the history of bought product ids to JSON and back, and answers whether an id is in it.
 * Only the ids are read back; the count is written beside them but derived from the list.
 */
#include "economy/store/purchase_history.h"

#include <algorithm>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace lorvane::economy {
namespace {

constexpr const char* IdsKey = "purchasedProductIds";

}  // namespace

InAppPurchaseSaveData InAppPurchaseSaveData::LoadSaveData(const std::string& text) {
  InAppPurchaseSaveData history;
  try {
    const auto file = JsonReader::Parse(text, std::string(InAppPurchaseSaveDataPath));
    // A null document counts as an empty history, not a damaged one, so nothing is logged. A
    // missing key likewise leaves the list empty.
    if (file.Value().IsNull()) return history;
    if (const auto ids = file.Find(IdsKey)) history.purchasedProductIds_ = ids->List<std::string>();
  } catch (const JsonError& error) {
    log::Error("In App Puchase save is corrupted and got exception : {}", error.what());
  }
  return history;
}

std::string InAppPurchaseSaveData::Serialize() const {
  // The count is of different products, not of payments: adding "a", "a" and "b" to an empty
  // history writes 2.
  return Json(Json::Object{{IdsKey, Json::ArrayOf(purchasedProductIds_)}, {"NbPurchases", NbPurchases()}})
      .Dump();
}

void InAppPurchaseSaveData::AddNewPurchasedProduct(const std::string& productId) {
  if (std::ranges::count(purchasedProductIds_, productId) == 0) purchasedProductIds_.push_back(productId);
}

bool InAppPurchaseSaveData::ContainsProduct(const std::string& productId) const {
  return !productId.empty() && std::ranges::count(purchasedProductIds_, productId) > 0;
}

}  // namespace lorvane::economy
