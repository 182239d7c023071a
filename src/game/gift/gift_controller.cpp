/*
 * Ties a button to rewarded videos through three subscriptions made at start. The remote
 * configuration supplies the coin amount, the ad service switches the button between locked and
 * ready, and a press sends a video request that carries the amount.
 */
#include "game/gift/gift_controller.h"

#include "contracts/ads/ad_service.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "game/rack/rack_selection.h"
#include "game/view/game_view_exposer.h"
#include "hud/common_injectables.h"
#include "hud/wallet/coins_from_reward.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::game {

void GiftController::InitializeController() {
  // One value feeds both the label and the later request, so the offer matches the reward: 50
  // shows "+50" and asks for Coins(50).
  hud::GetCoinsFromRewardStream(*common_->RemoteConfigStream)
      .Subscribe([this](int coins) {
        coins_ = coins;
        exposer_->giftButton.value->SetText(fmt::format("+{}", coins));
      })
      .AddTo(Disposable);
  // Leading false values are dropped, so false, false, true, false reaches ShowReadiness as true,
  // false.
  common_->AdService->RewardedReady()
      .SkipWhile([](bool isReady) { return !isReady; })
      .Subscribe([this](bool isReady) { ShowReadiness(isReady); })
      .AddTo(Disposable);
  exposer_->giftButton.button->OnClickAsObservable().Subscribe([this] { RequestVideo(); }).AddTo(Disposable);
}

// While no video is ready the button shows its padlock and takes no press, so it never asks in vain.
void GiftController::ShowReadiness(bool isReady) {
  const GameViewExposer::HintButtonData& gift = exposer_->giftButton;
  gift.button->Object().SetActive(true);
  gift.button->SetInteractable(isReady);
  gift.SetUnlocked(isReady);
}

void GiftController::RequestVideo() {
  if (exposer_->rackSelection->IsTracing()) return;
  common_->SfxController->PlayClick();
  // Before the first configuration there is no amount to offer, so the press ends with the click
  // sound.
  if (!coins_) return;
  common_->RewardedVideoRequestedStream->RewardedVideoRequested(
      {contracts::RewardedVideoPlacement::Regular, contracts::Reward::Coins(*coins_)});
}

}  // namespace lorvane::game
