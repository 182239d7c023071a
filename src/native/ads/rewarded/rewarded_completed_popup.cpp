/*
 * Builds the two reward popups and runs them from display to payout. DisplayPopup stores the
 * amount, type and request; ConfigureExposer and LivingLoop fetch them again by the popup's token.
 * Once the player leaves, the coins are credited first, and then either a new video is requested
 * or the original request is reported as completed. Both popups share this logic and differ in
 * their kind and in whether the builder fills in the button for another video.
 */
#include "native/ads/rewarded/rewarded_completed_popup.h"

#include "engine/animation/timeline.h"
#include "engine/text/localized_label.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/wallet_counter.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/kit/kit.h"

namespace lorvane::native {
namespace {

using contracts::CurrencyType;
using contracts::UpdateReason;
using navigation::PopupFlowToken;
using presentation::Kit;
using presentation::PopupFrame;
using presentation::Tone;
using Exposer = RewardedCompletedPopupFlowExposer;

// The initialisers follow the field order of the exposer, base first, so reordering its fields
// means reordering these. The buttons stay empty for the callers to fill in.
Exposer BuildReward(const PopupFrame& popup) {
  const auto body = popup.Body();
  const auto counter = hud::AddWalletCounter(body, CurrencyType::Coins);
  const auto pile = body.Picture("coins/pile").Glow();
  const auto amount = body.Amount("amount");
  // Hidden at first, because the opening motion activates it as its last step.
  const auto confetti = popup.Screen().Confetti().Hidden();
  return {{popup, popup.InMotion().Then().Activate(confetti)},
          amount,
          body.Paragraph(Text("Rewarded/Video")),
          body.Paragraph(Text("Rewarded/OfferWall")),
          body.Paragraph(Text("Rewarded/Survey")),
          pile,
          counter};
}

// Leaves RewardedButton and RewardedButtonText empty. SetReward and LivingLoop test for that
// instead of asking which popup they serve.
Exposer BuildRewardedCompletedPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("Rewarded/Title"));
  Exposer exposer = BuildReward(popup);
  exposer.ContinueButton = popup.Body().Button("continue", Tone::Confirm, Text("Common/Continue"));
  return exposer;
}

Exposer BuildRewardedCompletedLoopPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("Rewarded/Title"));
  Exposer exposer = BuildReward(popup);
  const auto again = popup.Body().Button("again", Tone::Video).WithIcon("icons/video").FillWidth();
  exposer.RewardedButton = again;
  exposer.RewardedButtonText = again.Caption();
  exposer.ContinueButton =
      popup.Body().Button("continue", Tone::Confirm, Text("Common/Continue")).FillWidth();
  return exposer;
}

}  // namespace

// The three texts exclude one another, so a type outside the enum would show none. For 25 coins
// the main text starts with "+25", followed by the coin sprite.
void Exposer::SetReward(RewardCompletedType completedType, int coins) const {
  CongratsTextRewarded->SetActive(completedType == RewardCompletedType::AdVideo);
  CongratsTextOfferWall->SetActive(completedType == RewardCompletedType::OfferWall);
  CongratsTextSurvey->SetActive(completedType == RewardCompletedType::Survey);
  MainText->SetText(fmt::format("+{}<sprite name=\"Coins_Glow\">", coins));
  if (RewardedButtonText)
    ShowText(*RewardedButtonText, Text("Rewarded/Again").Named("CoinsRewardAmount", coins));
}

Observable<Unit> RewardedCompletedPopupFlowEntity::DisplayPopup(
    int reward, RewardCompletedType completedType, const contracts::RewardedRequestData& request) {
  return dataDelegate_.Display({reward, completedType, request});
}

void RewardedCompletedPopupFlowEntity::ConfigureExposer(PopupFlowToken token, Exposer& exposer) {
  const Data data = dataDelegate_.GetConfigureData(token);
  exposer.SetReward(data.CompletedType, data.CoinsRewardAmount);
}

Task<> RewardedCompletedPopupFlowEntity::LivingLoop(Ref<Exposer> exposer, PopupFlowToken token,
                                                    CancellationToken cancellation) {
  const Data data = dataDelegate_.GetLivingLoopData(token);
  // The continue button goes in unconditionally; the other one joins only where it was built, so
  // the plain popup never waits on an empty reference.
  Buttons buttons{exposer->ContinueButton};
  if (exposer->RewardedButton) buttons.push_back(exposer->RewardedButton);
  const Ref<Button> choice = co_await WaitForButtonOrBack(token, buttons);

  // Paid whichever way the player leaves, and before anything is reported, so listeners hear of
  // completion after the coins have been added.
  co_await Credit(exposer, data, cancellation);
  // The first test matters: leaving without a button gives an empty choice, which in the plain
  // popup would equal its empty RewardedButton and request another video.
  if (choice && choice == exposer->RewardedButton) {
    // Repeats the placement and reward of the first request. That request is not reported as
    // completed here; the answer comes from the process started by the new one.
    common_->RewardedVideoRequestedStream->RewardedVideoRequested(
        {.Placement = data.Request.Placement, .Reward = data.Request.Reward, .FromLoop = true});
  } else {
    common_->RewardedProcessCompletedStream->RewardedProcessCompleted({data.Request, true});
  }
  co_await Close(token);
}

// Takes its arguments by value, because a coroutine keeps them in its frame across the wait.
Task<> RewardedCompletedPopupFlowEntity::Credit(Ref<Exposer> exposer, Data data,
                                                CancellationToken cancellation) {
  const int coins = data.CoinsRewardAmount;
  const auto flight = common_->CoinFlight(hud::Flight::CollectibleResale, coins,
                                          exposer->CoinsAnimationSource, *exposer->CoinsCounter);
  // The same coins go into a different argument here: 25 coins are passed as 0 and 25 for a
  // doubled reward, but as 25 and 0 otherwise.
  if (data.Request.Placement == contracts::RewardedVideoPlacement::DoubleReward) {
    common_->Wallet->AddTransaction(CurrencyType::Coins, UpdateReason::BonusWord, 0, coins, flight);
  } else {
    common_->Wallet->AddTransaction(CurrencyType::Coins, UpdateReason::RewardedVideo, coins, 0, flight);
  }
  // Must stay a named local: navigation is held until it goes out of scope, after the delay for
  // the flight.
  const Subscription blocked = BlockNavigationForNow();
  co_await Delay(flight.AnimationDuration(), cancellation);
}

void RewardedPopupsInstaller(Container& container) {
  navigation::BindPopupFlowEntity<RewardedCompletedPopupFlowEntity>(container, BuildRewardedCompletedPopup);
  navigation::BindPopupFlowEntity<RewardedCompletedLoopPopupFlowEntity>(container,
                                                                        BuildRewardedCompletedLoopPopup);
}

}  // namespace lorvane::native
