/*
 * Shows the pot's size, a gauge and a text that depends on how full the bank is, beside a button
 * to buy it. ConfigureExposer turns the pot into a fill fraction, which selects the texts, picture
 * and gauge level, and then hands the product to Sell. The builder makes both the ordinary and the
 * full picture, and SetTextsAndImage leaves one of them active.
 */
#include "economy/piggy_bank/piggy_bank_popup.h"

#include "data/profile/user_data.h"
#include "economy/catalogue/shop_configuration.h"
#include "engine/animation/timeline.h"
#include "engine/core/log.h"
#include "engine/text/localized_label.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/decor/sprite_alpha_fade_loop.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/kit/kit.h"

namespace lorvane::economy {
namespace {

using presentation::Box;

constexpr float PictureSize = 360;
constexpr float Half = 0.5f;
constexpr float ShineScale = 1.3f;

PiggyBankPopupFlowExposer BuildPiggyBankPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup("title");
  const Box body = popup.Body();
  PiggyBankPopupFlowExposer exposer{{popup}};
  exposer.Title = popup.Title();

  exposer.UnFullFx = body.Picture("items/piggy_bank", PictureSize).Glow();
  const Box full = body.Stack("full");
  // A full bank breathes a warm light.
  const auto shine =
      full.Picture("effects/glow", PictureSize * ShineScale).Named("shine").Tinted(presentation::look::Gold);
  full.Object().Add<presentation::SpriteAlphaFadeLoop>(presentation::SpriteAlphaFadeLoop::Settings{
      .TargetRenderer = shine, .StartAlphaPercent = 20, .Duration = 1.2f, .PauseBetweenFades = 0});
  const auto fullBank = full.Picture("items/piggy_bank_full", PictureSize).Glow();
  full.Sparkles(Vec2{PictureSize});
  // The whole stack is kept, so one switch shows or hides the shine, the full bank and the
  // sparkles together.
  exposer.FullFx = full;
  exposer.FullAnimation = {full.Object(),
                           Timeline().At(0.3s).Pulse(fullBank, 1.15f, 0.4s).Wobble(fullBank, 8, 0.8s)};

  exposer.CoinAmount = body.Amount("amount");
  exposer.progressBar = body.Gauge();
  exposer.Message = body.Paragraph("message");
  const auto buy = body.Button("buy", presentation::Tone::Confirm).Large();
  exposer.PurchaseButton = buy;
  exposer.PriceText = buy.Caption();
  exposer.CloseButton = popup.CloseButton();
  return exposer;
}

}  // namespace

// From 1 up the bank counts as full, from 0.5 up as half filled, and below that as merely
// unlocked. A fill of 0.5 thus takes its title from "PiggyBank/HalfFilled/Title".
void PiggyBankPopupFlowExposer::SetTextsAndImage(float fill) const {
  const bool isFull = fill >= 1;
  const std::string band = isFull         ? "PiggyBank/Full"
                           : fill >= Half ? "PiggyBank/HalfFilled"
                                          : "PiggyBank/Unlocked";
  ShowText(*Title, Text(band + "/Title"));
  ShowText(*Message, Text(band + "/Message"));
  FullFx->SetActive(isFull);
  UnFullFx->SetActive(!isFull);
  // Played only after FullFx is active, since the animation moves the bank inside it.
  if (isFull) FullAnimation.Play();
}

void PiggyBankPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken, ExposerType& exposer) {
  const PiggyBank& product = catalogue_->PiggyBank;
  const std::int64_t pot = userData_->PiggyBankCurrentAmount.Value();
  // Only logged; the popup still opens. The fill is then negative and falls in the lowest band.
  // InitPiggyBankAmount normally lifts the pot to the start when the bank goes on sale.
  if (pot < product.StartAmount) {
    log::Info("currentCoinAmount: PIGGYBANK - currentCoinAmount cannot be smaller than startCoinAmount");
  }
  // Measures progress from the starting amount, not from zero: with 100 and 500 as bounds, a pot
  // of 300 gives 200 / 400 = 0.5. MaxAmount must be above StartAmount, because their difference is
  // the divisor.
  const float fill = (static_cast<float>(pot) - static_cast<float>(product.StartAmount)) /
                     static_cast<float>(product.MaxAmount - product.StartAmount);
  exposer.CoinAmount->SetText(fmt::format("{} <sprite name=\"Coins_Simple\">", pot));
  exposer.SetTextsAndImage(fill);
  exposer.progressBar->SetFillAmount(fill);
  Sell(exposer, product);
}

void PiggyBankPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<PiggyBankPopupFlowEntity>(container, BuildPiggyBankPopup);
}

}  // namespace lorvane::economy
