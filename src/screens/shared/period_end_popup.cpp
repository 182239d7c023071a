/*
 * Builds the popup that closes a period and runs it from the player's choice of button to the
 * payout. LivingLoop waits for a button, Claim acknowledges the result, plays the video if chosen
 * and pays, and a failure travels back as a Trouble that is reported before the popup closes. The
 * order in Claim matters: nothing is paid until the acknowledgement has succeeded, and after that
 * a cancellation no longer stops the payment.
 */
#include "screens/shared/period_end_popup.h"

#include <algorithm>
#include <limits>

#include "contracts/ads/ad_service.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "engine/ui/button.h"
#include "engine/ui/particle_system.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/wallet_counter.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::screens {

using namespace presentation;
using navigation::PopupFlowToken;

PeriodEndPopupExposer BuildPeriodEndPopup(Kit& kit, const LocalizedString& title,
                                          std::string_view entrantsIcon, std::string_view trophyPicture) {
  const PopupFrame popup = kit.Popup(title);
  const Box body = popup.Body();
  const auto counter = hud::AddWalletCounter(body, contracts::CurrencyType::Coins);
  const PeriodResultExposer result = AddPeriodResult(body, entrantsIcon, trophyPicture);
  // Hidden here because the opening motion activates it, in the step that pops in the medal.
  const auto confetti = popup.Screen().Confetti().Hidden();
  return {{popup,
           // The music steps aside for the fanfare, and is back in full as it ends.
           popup.InMotion()
               .Signal(SfxSignal(Sfx::TournamentEnd,
                                 &PlaySfxBehaviour::PlaySfxWithMusicFade_1010_FadePlayFadeEnd))
               .Then()
               .PopIn(result.medal)
               .Activate(confetti)},
          result,
          body.Button("double", Tone::Video, Text("Result/Double")).WithIcon("icons/video"),
          body.Button("continue", Tone::Confirm, Text("Common/Continue")),
          counter};
}

void PeriodEndPopupFlowEntity::OfferVideo(ExposerType& exposer, int coins) const {
  // Readiness is read once, so a video that becomes ready later does not bring the button up until
  // this is called again.
  exposer.rewardedButton->Object().SetActive(coins > 0 && common_->AdService->RewardedReady().Value());
}

auto PeriodEndPopupFlowEntity::TroubleOf(const MarkResult& marked, CancellationToken cancellation)
    -> Trouble {
  if (marked.IsOk()) return std::nullopt;
  // A failure that comes with a cancellation leaves as the cancellation, so it is neither logged
  // nor shown to the player.
  cancellation.ThrowIfCancellationRequested();
  log::Error("{}", marked.Error().ToString());
  return ServiceFailure{MessageOf(marked.Error()), screens::TroubleOf(marked.Error().Error)};
}

// Without a result, nothing is acknowledged or paid: the player hears of an error.
Task<> PeriodEndPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                            CancellationToken cancellation) {
  try {
    Trouble trouble = FailureOf(contracts::ServiceUpdateReason::ServiceError);
    if (HasResult()) {
      const Ref<Button> choice =
          co_await WaitForButton(token, {exposer->continueButton, exposer->rewardedButton});
      trouble = co_await Claim(exposer, choice == exposer->rewardedButton, cancellation);
    }
    if (trouble) trouble_->Report(*trouble, ServiceTrouble::Priority::Normal);
    co_await Close(token);
  } catch (const OperationCanceled&) {
    // The hook runs before the rethrow, so a subclass can react while the caller still sees the
    // cancellation.
    OnCancelled();
    throw;
  }
}

auto PeriodEndPopupFlowEntity::Claim(Ref<ExposerType> exposer, bool withVideo, CancellationToken cancellation)
    -> Task<Trouble> {
  // Held until the coroutine ends, so navigation stays blocked through the server call, the video
  // and the coin flight.
  const Subscription blocked = BlockNavigationForNow();
  const contracts::LeaderboardReward reward = PlayersReward();
  if (const Trouble trouble = TroubleOf(co_await MarkDisplayed(cancellation), cancellation))
    co_return trouble;

  // The result will never come back now, so it is paid even if the game is closed during the video.
  const Task<bool> video = withVideo ? WatchVideo(reward.CoinsCurrency, cancellation) : CompletedTask(false);
  // Cancellation comes back as a flag instead of an exception, so the payment below still runs.
  // The video's result is read only when the flag is false, and an interrupted video earns no
  // bonus.
  const bool interrupted = co_await SuppressCancellation(video);
  PayEventCurrency(reward.EventCurrency);
  // PayCoins runs first, as the argument, so the coins are booked before the wait begins.
  // Cancelling the wait cuts short the flight, not the payment.
  co_await Delay(PayCoins(*exposer, reward.CoinsCurrency, !interrupted && video.Result()), cancellation);
  co_return std::nullopt;
}

Task<bool> PeriodEndPopupFlowEntity::WatchVideo(int coins, CancellationToken cancellation) {
  cancellation.ThrowIfCancellationRequested();
  if (coins < 0) co_return false;
  co_return co_await common_->WatchRewardedVideo(
      {.Placement = placement_, .Reward = contracts::Reward::Coins(coins)}, cancellation);
}

Seconds PeriodEndPopupFlowEntity::PayCoins(const ExposerType& exposer, int coins, bool rewardedSeen) {
  if (coins < 1) return 0s;
  // The bonus matches the coins but is capped so that the sum fits an int: 100 earns 100 more,
  // while 2,000,000,000 leaves room for only 147,483,647.
  const int bonus = rewardedSeen ? std::min(coins, std::numeric_limits<int>::max() - coins) : 0;
  const auto flight =
      common_->CoinFlight(hud::Flight::AuthPerCoin, coins + bonus, exposer.continueButton, *exposer.counter);
  // The base and the bonus are booked as separate amounts, while the flight carries their sum.
  common_->Wallet->AddTransaction(contracts::CurrencyType::Coins, reason_, coins, bonus, flight);
  return flight.AnimationDuration();
}

}  // namespace lorvane::screens
