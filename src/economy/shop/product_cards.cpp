/*
 * Builds the shop's cards and fills them with products. The Build functions lay out a card and
 * leave its changing parts to be filled; an Init then writes one product into it, switches its
 * marks and ends in Sell, which returns the stream of clicks. LayOutCard gives the product cards
 * their common picture, words and price button. Builders and Inits must agree, since each Init
 * dereferences the parts its builder stored.
 */
#include "economy/shop/product_cards.h"

#include "economy/catalogue/shop_settings.h"
#include "engine/text/culture.h"
#include "engine/text/localized_label.h"
#include "presentation/theme/theme_exposer.h"

namespace lorvane::economy {
namespace {

using presentation::Box;
using presentation::Kit;
using presentation::Surface;
using presentation::Tone;
namespace look = presentation::look;

constexpr float PictureSize = 140;
constexpr float BundlePictureSize = 210;
constexpr float ButtonWidth = 220;
// Measured from the row's top right corner: left by the padding and half the button's width (110
// of 220), which centres the badge over the price button, and half a step down.
constexpr Vec2 BadgeOffset{-(look::Gap + ButtonWidth / 2), -look::Step / 2};

// As high as what it holds, which a list row is not.
Box CardRow(const Kit& kit) {
  return kit.Row().On(Surface::Sand, look::RowRadius).Padding(look::Gap).FillWidth();
}

// A picture, a column of words and the price. Returns the column.
Box LayOutCard(const Box& row, float pictureSize, CardExposer& card) {
  card.Root = row;
  card.Picture = row.Slot("picture", pictureSize);
  // Grow lets the words take the spare width, which keeps the fixed-width price button at the
  // right edge.
  const Box words = row.Column("words").Gap(look::Step / 2).Align(anchor::Left).Grow();
  const auto buy = row.Button("buy", Tone::Confirm).Small().Width(ButtonWidth);
  card.PurchaseButton = buy;
  card.PriceText = buy.Caption();
  return words;
}

// Above the price.
Box AddBadge(const Box& row, Surface surface, const presentation::Wording& wording) {
  // Returned so that the caller can keep it and switch it on or off.
  const Box badge = row.Pill(surface, wording.Name).Straddle(anchor::TopRight, BadgeOffset);
  badge.Line(wording).Sized(look::CaptionSize).Named("value");
  return badge;
}

void ShowNumber(Label& label, int number) { label.SetText(Culture::Current().FormatNumber(number)); }

}  // namespace

// The stream carries the address of the caller's product, not a copy, so the product must outlive
// the subscription. Catalogue entries do so as long as their list is not rebuilt. The card's
// object is named after the product id.
Observable<const ProductBase*> CardExposer::Sell(const ProductBase& product) const {
  Root->SetName(product.Id());
  PriceText->SetText(product.Price);
  return PurchaseButton->OnClickAsObservable().Select([product = &product] { return product; });
}

Observable<const ProductBase*> ProductExposer::Init(const ProductItem& item, const ShopSettings& settings,
                                                    bool adsRemoved) const {
  ShowText(*Quantity, settings.GetProductQuantityString(item.ItemType, item.Quantity));
  // Written even for 0 percent, because the next line then hides it.
  ShowText(*FreePercent, Text("Shop/FreePercent", item.FreePercent));
  FreePercentMark->SetActive(item.FreePercent > 0);
  // The mark is dropped for a player whose ads are already gone. The flag is a plain value, so the
  // card has to be initialised again to follow a change.
  StopAdsMark->SetActive(item.ContainsStopAds && !adsRemoved);
  BestDeal->SetActive(item.IsBestDeal);
  BestPrice->SetActive(item.IsBestPrice);
  settings.SetProductImage(item.ImageId, *Picture);
  return Sell(item);
}

// All three quantities are written, including zeros; only the badge is conditional.
Observable<const ProductBase*> BundleExposer::Init(const ProductBundle& bundle,
                                                   const ShopSettings& settings) const {
  ShowText(*Title, bundle.BundleName);
  ShowNumber(*Coins, bundle.CoinQuantity);
  ShowNumber(*Hints, bundle.HintQuantity);
  ShowNumber(*LetterHints, bundle.HintCellQuantity);
  BestBundle->SetActive(bundle.IsBestBundle);
  settings.SetProductImage(bundle.BundleImageId, *Picture);
  return Sell(bundle);
}

// Shows just the coins of the bundle; its hint counts are not written on this card.
Observable<const ProductBase*> LimitedOfferExposer::Init(const ProductBundle& bundle,
                                                         const ShopSettings& settings) const {
  ShowNumber(*Quantity, bundle.CoinQuantity);
  ShowText(*Title, bundle.BundleName);
  settings.SetProductImage(bundle.BundleImageId, *Picture);
  // The small picture beside the quantity, apart from the large bundle picture set above.
  settings.SetProductImage(bundle.CoinsImageId, *ItemImage);
  return Sell(bundle);
}

ProductExposer BuildProductCard(Kit& kit) {
  const Box row = CardRow(kit);
  ProductExposer card;
  const Box words = LayOutCard(row, PictureSize, card);
  card.Quantity = words.Line("quantity");
  const auto free = words.Line("free").Sized(look::CaptionSize).Tinted(look::Confirm);
  card.FreePercent = free;
  // The text and its mark are the same line, so switching the mark hides the percentage itself.
  card.FreePercentMark = free;
  card.StopAdsMark = words.Quantity(Text("Shop/NoAds"), "items/no_ads").Sized(look::CaptionSize);
  // Both badges take the same place on the row, and Init switches each by its own flag.
  card.BestDeal = AddBadge(row, Surface::Alert, Text("Shop/BestDeal"));
  card.BestPrice = AddBadge(row, Surface::Gold, Text("Shop/BestPrice"));
  return card;
}

BundleExposer BuildBundleCard(Kit& kit) {
  const Box row = CardRow(kit);
  BundleExposer card;
  const Box words = LayOutCard(row, BundlePictureSize, card);
  card.Title = words.Line("title").FromTheme(presentation::ThemeColor::Teal);
  card.Coins = words.Quantity("coins", "coins/coin");
  const Box hints = words.Row("extras").Align(anchor::Left);
  card.Hints = hints.Quantity("hints", "items/hint");
  card.LetterHints = hints.Quantity("letter_hints", "items/letter_hint");
  card.BestBundle = AddBadge(row, Surface::Alert, Text("Shop/BestBundle"));
  return card;
}

// Its picture and words are fixed here, so only the price and the click are left for Sell.
StopAdsExposer BuildStopAdsCard(Kit& kit) {
  StopAdsExposer card;
  const Box words = LayOutCard(CardRow(kit), PictureSize, card);
  card.Picture->SetSprite(kit.SpriteAt("items/no_ads"));
  words.Line(Text("Shop/NoAds"));
  words.Caption(Text("Shop/NoAdsCaption"));
  return card;
}

LimitedOfferExposer BuildLimitedOfferCard(Kit& kit) {
  const Box row = CardRow(kit);
  LimitedOfferExposer card;
  const Box words = LayOutCard(row, BundlePictureSize, card);
  card.Title = words.Line("title").FromTheme(presentation::ThemeColor::Teal);
  const Box coins = words.Row("coins").Align(anchor::Left);
  card.ItemImage = coins.Slot("picture", look::TouchSize);
  card.Quantity = coins.Line("quantity");
  // The returned badge is not kept, so it stays on for every limited offer.
  AddBadge(row, Surface::Alert, Text("Shop/Limited"));
  return card;
}

// Just a link in a row: it has no picture or price, as it stands for no single product.
RestorePurchaseExposer BuildRestoreCard(Kit& kit) {
  return {kit.Row().LinkButton("restore", Text("Shop/Restore"))};
}

}  // namespace lorvane::economy
