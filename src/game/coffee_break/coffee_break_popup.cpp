/*
 * Interrupts a level for an interstitial and pays a few coins if the ad was hidden in time and
 * without an error. Each found word is checked against the latest loaded level, and a due one
 * displays the popup. The living loop then announces the break, waits for the ad, perhaps pays,
 * and closes the popup by itself. The exposer carries the widgets from the builder to those steps.
 */
#include "game/coffee_break/coffee_break_popup.h"

#include "contracts/ads/ad_service.h"
#include "contracts/ads/interstitial_hidden_stream.h"
#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "engine/text/culture.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/wallet_counter.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::game {
namespace {

using namespace presentation;
using contracts::CurrencyType;

constexpr Seconds AnnouncementTime{2};
constexpr Seconds InterstitialTimeout{5};
constexpr Seconds PauseBeforeCoins{0.5};
constexpr float CupSize = 320;

CoffeeBreakPopupFlowExposer BuildCoffeeBreakPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("CoffeeBreak/Title"));
  const Box body = popup.Body();
  const auto cup = body.Picture("items/coffee", CupSize);
  const auto coins = body.Picture("coins/pile", CupSize).Glow();
  const auto reward = body.Amount("reward");
  const auto announcement = body.Paragraph(Text("CoffeeBreak/Announcement"));
  const auto thanks = body.Paragraph(Text("CoffeeBreak/Thanks"));
  const auto wallet = hud::AddWalletCounter(popup.Screen(), CurrencyType::Coins)
                          .Pin(anchor::TopRight, {-look::ScreenMargin, -look::ScreenMargin});
  // The order must match the exposer's fields. The coins are listed twice, as the source of the
  // flight and as a part shown after the payment. The reward label is in neither list, so it stays
  // through both states.
  return {{popup}, wallet, reward, coins, {cup, announcement}, {coins, thanks}};
}

}  // namespace

void CoffeeBreakPopupFlowExposer::SetReward(int amount) const {
  rewardText->SetText("+ " + Culture::Current().FormatNumber(amount));
}

void CoffeeBreakPopupFlowExposer::SetState(bool gained) const {
  for (const auto& part : BeforeComponents) part->SetActive(!gained);
  for (const auto& part : AfterComponents) part->SetActive(gained);
}

void CoffeeBreakPopupFlowEntity::Initialize() {
  // A word found before any level has loaded is dropped, because there is no latest level to pair
  // it with.
  common_->FoundWordStream
      ->WithLatestFrom(*common_->LevelDataLoadedStream,
                       [this](const data::FoundWordData& word, const data::LevelData& level) {
                         return IsDue(word, level);
                       })
      .WhereTrue()
      .Subscribe([this] { Display(); })
      .AddTo(Disposable);
}

// The level needs a discovered grid word already, and the word that leaves none to find brings no
// break.
bool CoffeeBreakPopupFlowEntity::IsDue(const data::FoundWordData& word, const data::LevelData& level) const {
  // The ad service comes last, because asking it may use up a skipped interstitial.
  return !level.SavedData().DiscoveredWords().empty() && word.NbWordsLeft != 0 &&
         common_->AdService->CanShowCoffeeBreakInterstitial(*common_->UserData);
}

void CoffeeBreakPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken, ExposerType& exposer) {
  exposer.SetReward(Reward);
  exposer.SetState(false);
  exposer.HeaderWallet->Object().SetActive(false);
}

Task<> CoffeeBreakPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                                              CancellationToken cancellation) {
  co_await Delay(AnnouncementTime, cancellation);
  // After an error or a timeout the popup closes without paying.
  if (co_await ShowInterstitial(cancellation)) co_await Pay(exposer, cancellation);
  co_await Close(token);
}

Task<bool> CoffeeBreakPopupFlowEntity::ShowInterstitial(CancellationToken cancellation) {
  // Listening starts before the ad is asked for, so that a quick end is not missed.
  auto hidden = interstitialHiddenStream_->FirstAsync(cancellation);
  common_->AdService->ShowCoffeeBreakInterstitial();
  co_await WhenAny(hidden, Delay(InterstitialTimeout, cancellation));
  // The result is read only once it is there: if the five seconds ran out first, this is false
  // without touching it.
  co_return hidden.IsDone() && !hidden.Result().ErrorInfo;
}

Task<> CoffeeBreakPopupFlowEntity::Pay(Ref<ExposerType> exposer, CancellationToken cancellation) {
  exposer->SetState(true);
  co_await Delay(PauseBeforeCoins, cancellation);
  exposer->HeaderWallet->Object().SetActive(true);
  // The counter is shown first, since the coins fly to it.
  const auto flight = common_->CoinFlight(hud::Flight::AuthPerCoin, Reward, exposer->CoinsAnimationSource,
                                          *exposer->HeaderWallet);
  // The coins are booked before the wait below, so a cancellation during the flight comes too late
  // to stop the payment.
  common_->Wallet->AddTransaction(CurrencyType::Coins, contracts::UpdateReason::CoffeeBreak, Reward, 0,
                                  flight);
  // Navigation stays blocked for as long as this subscription lives, which is until the flight is
  // over or the task is cancelled.
  const Subscription blocked = BlockNavigationForNow();
  co_await Delay(flight.AnimationDuration(), cancellation);
}

void CoffeeBreakInstaller(Container& container) {
  navigation::BindPopupFlowEntity<CoffeeBreakPopupFlowEntity>(container, BuildCoffeeBreakPopup);
}

}  // namespace lorvane::game
