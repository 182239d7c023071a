/*
 * Lays out the reward popup and pays the coins. ConfigureExposer writes the amount given to
 * Display on the labels, and LivingLoop waits for a choice. Whatever the choice, Pay resets the
 * pending words, credits the wallet and waits for the coins to fly to the counter; then the popup
 * closes. Choosing the video also sends a request for as many coins again.
 */
#include "modes/bonus_words/bonus_words_reward_popup.h"

#include "contracts/ads/rewarded_video_streams.h"
#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "engine/ui/particle_system.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/wallet_counter.h"
#include "modes/bonus_words/bonus_words_data.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {

using namespace presentation;
using contracts::CurrencyType;

BonusWordsRewardPopupFlowExposer BuildBonusWordsRewardPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("BonusWords/Title"));
  const Box body = popup.Body();
  const auto counter = hud::AddWalletCounter(body, CurrencyType::Coins);
  const PicturePiece pile = body.Picture("coins/pile").Glow();
  const LabelPiece amount = body.Amount("amount");
  body.Paragraph(Text("BonusWords/RewardBody"));
  const ButtonPiece video = body.Button("video", Tone::Video).WithIcon("icons/video");
  const ButtonPiece collect = body.Button("collect", Tone::Confirm, Text("Common/Collect"));
  const auto confetti = popup.Screen().Confetti().Hidden();

  // The confetti is built hidden, and this motion switches it on as the pile pops in at 0.15
  // seconds; the amount follows at 0.3.
  const Timeline viewIn = popup.InMotion().At(0.15s).PopIn(pile).Activate(confetti).At(0.3s).PopIn(amount);
  return {{popup, viewIn}, counter, pile, amount, video, video.Caption(), collect};
}

void BonusWordsRewardPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token,
                                                       ExposerType& exposer) {
  const int coins = coins_.GetConfigureData(token);
  exposer.MainText->SetText(fmt::format("+{}", coins));
  // The button names the same amount as the main text, since the video pays the reward a second
  // time.
  ShowText(*exposer.RewardedButtonText, Text("BonusWords/WatchVideo", coins));
}

Task<> BonusWordsRewardPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                                                   CancellationToken cancellation) {
  const Ref<Button> choice =
      co_await WaitForButtonOrBack(token, {exposer->ContinueButton, exposer->RewardedButton});
  // Going back counts as collecting: the coins are still paid, only without a video.
  const bool wantsVideo = choice == exposer->RewardedButton;
  const int coins = coins_.GetLivingLoopData(token);
  // Paid before the video is requested, so the first share does not depend on the video. With a
  // reward of 25, these 25 go to the wallet here and the request below carries another 25.
  co_await Pay(coins, exposer, cancellation);
  co_await Close(token);

  if (wantsVideo) {
    common_->RewardedVideoRequestedStream->RewardedVideoRequested(
        {contracts::RewardedVideoPlacement::BonusWordsDoubleReward, contracts::Reward::Coins(coins)});
  }
}

Task<> BonusWordsRewardPopupFlowEntity::Pay(int coins, Ref<ExposerType> exposer,
                                            CancellationToken cancellation) {
  // Sets the count to 0 whatever it was, and does so before the claimed stream fires, so a
  // subscriber that reads the count then finds the new one.
  common_->UserData->SetPendingBonusWordsFound(0);
  const auto flight =
      common_->CoinFlight(hud::Flight::BonusWords, coins, exposer->CoinsAnimationSource, *exposer->Counter);
  // The reset and the payment are both made before the delay, so cancelling the wait undoes
  // neither.
  common_->Wallet->AddTransaction(CurrencyType::Coins, contracts::UpdateReason::BonusWord, coins, 0, flight);
  claimed_->OnNext({});

  // Held until Pay ends, to keep navigation blocked while the coins fly. LivingLoop calls Close
  // only after that.
  const Subscription blocked = BlockNavigationForNow();
  co_await Delay(flight.AnimationDuration(), cancellation);
}

}  // namespace lorvane::modes
