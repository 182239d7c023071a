/*
 * Builds the special offer popup and fills it in for one offer. BuildSpecialOfferPopup lays out
 * the controls and hands them over in an exposer; ConfigureExposer later looks up the offer by the
 * popup's token and writes its pictures, quantities and price into them. The installer ties the
 * two together.
 */
#include "economy/offers/special_offer_popup.h"

#include "economy/catalogue/shop_settings.h"
#include "engine/text/localized_label.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::economy {
namespace {

using presentation::Box;
namespace look = presentation::look;

constexpr float PictureSize = 260;

SpecialOfferPopupFlowExposer BuildSpecialOfferPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Shop/Offer/Title"));
  const Box body = popup.Body();
  SpecialOfferPopupFlowExposer exposer{{popup}};
  body.Paragraph(Text("Shop/Offer/Message"));

  const Box items = body.Row("items");
  const Box first = items.Panel("first").Grow().FillHeight();
  exposer.Item1Image = first.Slot("picture", PictureSize);
  exposer.Item1QuantityText = first.Line("quantity");
  const Box second = items.Panel("second").Grow().FillHeight();
  exposer.Item2Image = second.Slot("picture", PictureSize);
  exposer.Item2QuantityText = second.Line("quantity");
  // The plus sign belongs to the second panel, so hiding Item2Root takes it away too.
  second.Pill(presentation::Surface::Highlight, "plus")
      .Straddle(anchor::Left, {-look::Step, 0})
      .Icon("icons/plus", look::CaptionSize);
  exposer.Item2Root = second;
  // As wide as both pictures side by side: 520 by 260.
  items.Sparkles({2 * PictureSize, PictureSize});

  const Box mark = body.Pill(presentation::Surface::Gold, "free");
  exposer.FreePercent = mark.Line("value");
  exposer.FreePercentMark = mark;

  const auto buy = body.Button("buy", presentation::Tone::Confirm).Large();
  exposer.PurchaseButton = buy;
  exposer.PriceText = buy.Caption();
  exposer.CloseButton = popup.CloseButton();
  return exposer;
}

}  // namespace

void SpecialOfferPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) {
  // The token tells which offer this popup is for, as Display may have added several.
  const SpecialOffer& offer = *offers_.GetConfigureData(token);
  const auto show = [&](ProductItemType kind, const std::string& imageId, Image& image, Label& quantity) {
    shopSettings_->SetProductImage(imageId, image);
    // QuantityOf adds up both items of a kind. Two items of 100 and 50 coins show as 150 in the
    // first panel, while 100 coins and 5 hints show as 100 and 5.
    ShowText(quantity, shopSettings_->GetProductQuantityString(kind, offer.QuantityOf(kind)));
  };
  show(offer.Item1Type, offer.Item1ImageId, *exposer.Item1Image, *exposer.Item1QuantityText);
  show(offer.Item2Type, offer.Item2ImageId, *exposer.Item2Image, *exposer.Item2QuantityText);
  // With two items of one kind, the first panel already shows the sum, and the second would show
  // it again.
  exposer.Item2Root->SetActive(offer.Item1Type != offer.Item2Type);

  // Hides the whole pill, not just its text, when nothing is free.
  exposer.FreePercentMark->SetActive(offer.FreePercent > 0);
  ShowText(*exposer.FreePercent, Text("Shop/FreePercent", offer.FreePercent));
  Sell(exposer, offer);
}

void SpecialOfferPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<SpecialOfferPopupFlowEntity>(container, BuildSpecialOfferPopup);
}

}  // namespace lorvane::economy
