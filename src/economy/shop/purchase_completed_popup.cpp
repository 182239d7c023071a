/*
 * Builds and fills the popup that follows a purchase. The builder lays out every picture, line and
 * counter hidden, and ConfigureExposer then switches on those that fit the product in the
 * GivenProduct. Single items go through ShowItem, bundles and offers through ShowBundle, and both
 * use ShowQuantity for the main amount. Coins also get a flight into the wallet counter, which is
 * purely for show since the balance already holds them. LivingLoop then waits for the player to
 * leave.
 */
#include "economy/shop/purchase_completed_popup.h"

#include <stdexcept>

#include "economy/catalogue/shop_settings.h"
#include "engine/animation/timeline.h"
#include "engine/core/log.h"
#include "engine/text/localized_label.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/wallet_counter.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/kit/kit.h"

namespace lorvane::economy {
namespace {

using contracts::CurrencyType;
using navigation::PopupFlowToken;
using presentation::Box;
using Exposer = PurchaseCompletedPopupFlowExposer;
using Item = ProductItemType;

constexpr float PictureSize = 340;

void AddPictures(const Box& stack, Exposer& exposer) {
  const auto add = [&](std::string_view address) {
    return stack.Picture(address, PictureSize).Glow().Hidden();
  };
  exposer.BundleImage = add("items/bundle_3");
  exposer.StopAdsImage = add("items/no_ads");
  exposer.CoinsImage = add("coins/pile");
  exposer.HintsImage = add("items/hints");
  exposer.WateringCanImage = add("items/watering_cans");
  // The stack that holds the pictures is also where the coins take off, so they seem to come out
  // of whichever picture is showing.
  exposer.CoinsAnimationSource = stack;
}

// The panel is hidden as well as its lines, so a line appears only when both are activated;
// ShowExtra does that. Each hint line is stored twice, once as the object to switch on and once as
// the label to write to.
void AddExtras(const Box& panel, Exposer& exposer) {
  const auto hints = panel.Quantity("hints", "items/hint").Hidden();
  const auto letterHints = panel.Quantity("letter_hints", "items/letter_hint").Hidden();
  exposer.HintQuantityObject = hints;
  exposer.HintQuantityText = hints;
  exposer.HintCellQuantityObject = letterHints;
  exposer.HintCellQuantityText = letterHints;
  exposer.StopAdsObject = panel.Quantity(Text("Shop/Completed/AdsRemoved"), "items/no_ads").Hidden();
  exposer.BundleQuantityContainer = panel.Hidden();
}

Exposer BuildPurchaseCompletedPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Shop/Completed/Title"));
  const Box body = popup.Body();
  const auto confetti = popup.Screen().Confetti().Hidden();
  // The confetti is chained after the popup's entry motion, so it stays hidden until the popup has
  // come in.
  Exposer exposer{{popup, popup.InMotion().Then().Activate(confetti)}};

  // One counter fills two fields: the group is switched on and off, while WalletCoins runs the
  // counting animation.
  const auto coins = hud::AddWalletCounter(body, CurrencyType::Coins).Hidden();
  exposer.WalletCoins = coins;
  exposer.WalletCoinsGroup = coins;
  exposer.WalletWateringCanGroup =
      hud::AddWalletCounter(body, CurrencyType::WateringCan).Named("cans").Hidden();
  AddPictures(body.Stack("picture"), exposer);
  exposer.MainText = body.Amount("amount").Hidden();
  AddExtras(body.Panel("extras").Gap(presentation::look::Step), exposer);
  exposer.PurchaseCompletedMessage = body.Paragraph(Text("Shop/Completed/Message"));
  exposer.ContinueButton = body.Button("continue", presentation::Tone::Confirm, Text("Common/Continue"));
  exposer.CloseButton = popup.CloseButton();
  return exposer;
}

// The catalogue refuses offers of anything else.
bool IsOfferLine(Item kind) {
  // These are the kinds that ShowBundle and the ads line can display. Cans and the piggy bank have
  // no line there, so an offer with either is refused.
  return kind == Item::Coins || kind == Item::Hint || kind == Item::HintCell || kind == Item::StopAds;
}

// Activates the container with every line, so callers need not know which line comes first.
// Repeating it changes nothing.
void ShowExtra(const Exposer& exposer, SceneObject& line) {
  line.SetActive(true);
  exposer.BundleQuantityContainer->SetActive(true);
}

}  // namespace

Observable<Unit> PurchaseCompletedPopupFlowEntity::Display(const GivenProduct& given) {
  // The same signal is kept for AllClosed, which hands out the one from the latest call. Before
  // the first call it holds a value that fires at once.
  return lastClosed_ = given_.Display(given);
}

void PurchaseCompletedPopupFlowEntity::ConfigureExposer(PopupFlowToken token, Exposer& exposer) {
  const auto [product, piggyBankAmount, showStopAds] = given_.GetConfigureData(token);
  if (const auto* item = dynamic_cast<const ProductItem*>(product)) {
    ShowItem(exposer, item->ItemType, item->Quantity);
    // Needs both conditions: the item must bring ad removal, and ads must have been showing until
    // this purchase.
    if (showStopAds && item->ContainsStopAds) ShowExtra(exposer, *exposer.StopAdsObject);
  } else if (const auto* bundle = dynamic_cast<const ProductBundle*>(product)) {
    ShowBundle(exposer, bundle->CoinQuantity, bundle->HintQuantity, bundle->HintCellQuantity);
  } else if (const auto* offer = dynamic_cast<const SpecialOffer*>(product)) {
    // Both kinds are checked before anything is switched on, so a throw leaves the popup as it was
    // built.
    for (const Item kind : {offer->Item1Type, offer->Item2Type}) {
      if (!IsOfferLine(kind)) throw std::out_of_range(fmt::format("itemType: {}", static_cast<int>(kind)));
    }
    ShowBundle(exposer, offer->QuantityOf(Item::Coins), offer->QuantityOf(Item::Hint),
               offer->QuantityOf(Item::HintCell));
    if (showStopAds && offer->ContainsStopAds()) ShowExtra(exposer, *exposer.StopAdsObject);
  } else if (dynamic_cast<const StopAds*>(product)) {
    exposer.StopAdsImage->SetActive(true);
  } else if (dynamic_cast<const PiggyBank*>(product)) {
    // The amount comes from GivenProduct because the bank itself was emptied when the goods were
    // credited. It is shown as plain coins, flight included.
    ShowItem(exposer, Item::Coins, piggyBankAmount);
  } else {
    // A null product ends here too, since each cast of null yields null. The popup still opens,
    // with its pictures hidden and its standard message.
    log::Error("product: out of range, the purchase popup cannot show it");
  }
}

// Hints and letter hints share one picture. Cans also bring their own counter and replace the
// standard message.
void PurchaseCompletedPopupFlowEntity::ShowItem(const Exposer& exposer, Item kind, int quantity) {
  exposer.CoinsImage->SetActive(kind == Item::Coins);
  exposer.HintsImage->SetActive(kind == Item::Hint || kind == Item::HintCell);
  if (kind == Item::WateringCan) {
    exposer.WateringCanImage->SetActive(true);
    exposer.WalletWateringCanGroup->SetActive(true);
    ShowText(*exposer.PurchaseCompletedMessage, Text("Shop/Completed/WateringCanMessage"));
  }
  ShowQuantity(exposer, kind, quantity);
}

// Zero amounts stay hidden: with 500 coins, 3 hints and 0 letter hints, the main text shows the
// coins, the extras panel shows the hints, and the letter hint line stays off. Its text is written
// all the same, which does no harm on a hidden line.
void PurchaseCompletedPopupFlowEntity::ShowBundle(const Exposer& exposer, int coins, int hints,
                                                  int letterHints) {
  exposer.BundleImage->SetActive(true);
  if (coins > 0) ShowQuantity(exposer, Item::Coins, coins);
  if (hints > 0) ShowExtra(exposer, *exposer.HintQuantityObject);
  if (letterHints > 0) ShowExtra(exposer, *exposer.HintCellQuantityObject);
  ShowText(*exposer.HintQuantityText, shopSettings_->GetProductQuantityString(Item::Hint, hints));
  ShowText(*exposer.HintCellQuantityText,
           shopSettings_->GetProductQuantityString(Item::HintCell, letterHints));
}

// The main text starts hidden, so it is activated once it has been written. Only coins go on to a
// flight.
void PurchaseCompletedPopupFlowEntity::ShowQuantity(const Exposer& exposer, Item kind, int quantity) {
  exposer.MainText->SetText(shopSettings_->GetProductQuantitySpriteText(kind, quantity));
  exposer.MainText->Object().SetActive(true);
  if (kind == Item::Coins) AnimateCoins(exposer, quantity);
}

// The coins leave once the card has come in, and is where they will find it.
void PurchaseCompletedPopupFlowEntity::AnimateCoins(const Exposer& exposer, int coins) {
  exposer.WalletCoinsGroup->SetActive(true);
  // The balance already includes the purchase, so the counter starts lower and the flight brings
  // it up: with a balance of 1200 after buying 500, it starts at 700. The max keeps the start from
  // going below zero: a balance of 300 with 500 bought starts at 0, not -200.
  exposer.WalletCoins->InitFakeAnim(std::max(common_->Wallet->Balance(CurrencyType::Coins), coins) - coins);
  // The source and counter are captured as copies because the callback runs after this function
  // has returned. The subscription is tied to this popup instance, so the timer does not outlive
  // it.
  Timer(presentation::look::PopupInTime)
      .Subscribe([this, coins, source = exposer.CoinsAnimationSource, counter = exposer.WalletCoins] {
        common_->AnimateAddCurrencyStream->AnimateCurrency(
            common_->CoinFlight(hud::Flight::CollectibleResale, coins, source, *counter));
      })
      .AddTo(exposer.InstanceDisposable());
}

// Both buttons and the back action lead to the same close. The goods were credited before Display,
// so leaving early costs the player nothing.
Task<> PurchaseCompletedPopupFlowEntity::LivingLoop(Ref<Exposer> exposer, PopupFlowToken token,
                                                    CancellationToken) {
  co_await WaitForButtonOrBack(token, {exposer->ContinueButton, exposer->CloseButton});
  co_await Close(token);
}

void PurchaseCompletedPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<PurchaseCompletedPopupFlowEntity>(container, BuildPurchaseCompletedPopup);
}

}  // namespace lorvane::economy
