/*
 * Offers coins for watching a video, then closes whatever the player picks. ConfigureExposer keeps
 * the label and coins_ in step with the configured reward, and LivingLoop waits for a choice. If
 * the video is chosen, RequestVideo asks for it with that amount, on a task that outlasts the
 * popup.
 */
#include "economy/shop/post_shop_popup.h"

#include "contracts/ads/rewarded_video_streams.h"
#include "engine/text/culture.h"
#include "hud/common_injectables.h"
#include "hud/wallet/coins_from_reward.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::economy {
namespace {

using navigation::PopupFlowToken;

constexpr int FramesBeforeVideo = 2;

PostShopPopupFlowExposer BuildPostShopPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Shop/PostShop/Title"));
  const auto body = popup.Body();
  body.Picture("coins/pile").Glow();
  const auto amount = body.Amount("amount");
  body.Paragraph(Text("Shop/PostShop/Message"));
  return {
      {popup},
      popup.CloseButton(),
      amount,
      body.Button("watch", presentation::Tone::Video, Text("Shop/PostShop/Watch")).WithIcon("icons/video")};
}

}  // namespace

void PostShopPopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  // The amount shown and the amount later requested come from the same value. The subscription
  // ends with this display, but coins_ keeps the last value.
  hud::GetCoinsFromRewardStream(*common_->RemoteConfigStream)
      .Subscribe([this, label = exposer.RewardedVideoRewardAmount](int coins) {
        coins_ = coins;
        // Written as the other popups write the coins they give.
        label->SetText("+" + Culture::Current().FormatNumber(coins));
      })
      .AddTo(exposer.InstanceDisposable());
}

// Without a known amount, the video button just closes the popup, as any other choice does.
Task<> PostShopPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                           CancellationToken) {
  const Ref<Button> choice =
      co_await WaitForButtonOrBack(token, {exposer->CloseButton, exposer->RewardedVideoButton});
  // The kind's task, not the display's, which may be gone by then.
  if (choice == exposer->RewardedVideoButton && coins_) Tasks.Forget(RequestVideo(*coins_));
  // RequestVideo is still waiting out its frames when this starts, so closing begins before the
  // video is requested.
  co_await Close(token);
}

Task<> PostShopPopupFlowEntity::RequestVideo(int coins) {
  // Tied to the entity's lifetime, so closing the popup does not cancel the wait.
  co_await DelayFrames(FramesBeforeVideo, Lifetime());
  common_->RewardedVideoRequestedStream->RewardedVideoRequested(
      {contracts::RewardedVideoPlacement::CloseShop, contracts::Reward::Coins(coins)});
}

void PostShopPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<PostShopPopupFlowEntity>(container, BuildPostShopPopup);
}

}  // namespace lorvane::economy
