// The rows of the shop. Each Init fills its card and returns the taps that ask for its product.
#pragma once

#include <functional>

#include "economy/catalogue/products.h"
#include "engine/core/observable.h"
#include "presentation/kit/kit.h"

namespace lorvane::economy {

class ShopSettings;

template <class Exposer>
using CardTemplate = std::function<Exposer(SceneObject& parent)>;

// What every card that sells has.
struct CardExposer {
  // Also names the card after the product.
  Observable<const ProductBase*> Sell(const ProductBase& product) const;

  Ref<SceneObject> Root;
  Ref<Image> Picture;
  Ref<Button> PurchaseButton;
  Ref<Label> PriceText;
};

struct ProductExposer : CardExposer {
  Observable<const ProductBase*> Init(const ProductItem& item, const ShopSettings& settings,
                                      bool adsRemoved) const;

  Ref<Label> Quantity, FreePercent;
  Ref<SceneObject> FreePercentMark, StopAdsMark, BestDeal, BestPrice;
};

struct BundleExposer : CardExposer {
  Observable<const ProductBase*> Init(const ProductBundle& bundle, const ShopSettings& settings) const;

  Ref<Label> Title, Coins, Hints, LetterHints;
  Ref<SceneObject> BestBundle;
};

struct StopAdsExposer : CardExposer {
  Observable<const ProductBase*> Init(const StopAds& product) const { return Sell(product); }
};

// The shop places neither of these last two at present.
struct LimitedOfferExposer : CardExposer {
  Observable<const ProductBase*> Init(const ProductBundle& bundle, const ShopSettings& settings) const;

  Ref<Image> ItemImage;
  Ref<Label> Quantity, Title;
};

struct RestorePurchaseExposer {
  Observable<Unit> Init() const { return RestoreButton->OnClickAsObservable(); }

  Ref<Button> RestoreButton;
};

ProductExposer BuildProductCard(presentation::Kit& kit);
BundleExposer BuildBundleCard(presentation::Kit& kit);
StopAdsExposer BuildStopAdsCard(presentation::Kit& kit);
LimitedOfferExposer BuildLimitedOfferCard(presentation::Kit& kit);
RestorePurchaseExposer BuildRestoreCard(presentation::Kit& kit);

}  // namespace lorvane::economy
