// The products that the player has ever bought, in a file of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lorvane::economy {

inline constexpr std::string_view InAppPurchaseSaveDataPath = "inAppPurchaseSaveData.json";

class InAppPurchaseSaveData {
 public:
  // A damaged text is logged, and reads as an empty history.
  static InAppPurchaseSaveData LoadSaveData(const std::string& text);
  std::string Serialize() const;

  void AddNewPurchasedProduct(const std::string& productId);
  bool ContainsProduct(const std::string& productId) const;
  std::size_t NbPurchases() const { return purchasedProductIds_.size(); }

 private:
  std::vector<std::string> purchasedProductIds_;
};

}  // namespace lorvane::economy
