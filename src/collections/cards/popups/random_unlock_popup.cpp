/*
 * Opens a pack, shows the cards drawn from it and may go on to a rewarded video.
 * DisplayRandomUnlockPopup stores the cards and a result of false under one token.
 * ConfigureExposer deals the cards before anything is revealed, and LivingLoop reveals them, waits
 * for a choice and, if that is the video, stores its outcome as the new result. The popup grants
 * no cards itself: the caller learns from the result whether a second pack is due.
 */
#include "collections/cards/popups/random_unlock_popup.h"

#include <algorithm>

#include "collections/cards/collectibles_controller.h"
#include "collections/cards/collection_streams.h"
#include "collections/cards/screen/card_face.h"
#include "contracts/ads/ad_service.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "engine/text/localized_label.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/toggle.h"
#include "hud/common_injectables.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/animation/clips.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using contracts::UpdateReason;
using navigation::PopupFlowToken;
using Exposer = CollectionRandomUnlockPopupFlowExposer;

constexpr std::size_t CardsInRow = 3;
constexpr float LoneCardWidth = 440;
constexpr float RowGap = 5 * look::Step;
constexpr float TableWidth = 1000;
constexpr Seconds DelayBetweenCards = 0.3s;

constexpr float PackSide = 480;
constexpr float PackWobble = 12;
constexpr float PackBurstScale = 1.6f;
// Degrees a second: it turns about a fifth of a turn as it bursts.
constexpr float PackBurstSpin = 400;
constexpr Seconds WobbleTime = 0.45s;
constexpr Seconds BurstTime = 0.18s;

// The pack trembles and bursts, and leaves its cards.
Timeline Tearing(const PopupFrame& popup, const Box& table) {
  const auto pack = popup.Screen().Picture("collection/card_pack", PackSide).Glow().Pin(anchor::Center);
  // Stays hidden until the motion activates it at the moment of the burst.
  const auto burst = popup.Screen().SparkleBurst().Hidden();
  Timeline motion = popup.InMotion();
  motion.PopIn(pack).Then().Wobble(pack, PackWobble, WobbleTime);
  motion.Then().Signal(SfxSignal(Sfx::ChestOpening)).Activate(burst);
  motion.Scale(pack, 1, PackBurstScale, BurstTime)
      .Fade(pack, 1, 0, BurstTime)
      .Add(Spin(pack, PackBurstSpin, BurstTime));
  motion.PopIn(table);
  // Fading leaves the pack invisible but still in the scene, so it is deactivated once the motion
  // is over.
  return motion.Then().Deactivate(pack);
}

Exposer BuildRandomUnlockPopup(Kit& kit) {
  const PopupFrame popup = CardTable(kit);
  const Box body = popup.Body().Width(TableWidth).Gap(RowGap);
  const auto title = body.Title("title");
  const Box table = body.Column("cards").Gap(RowGap);
  const Box buttons = body.Column("buttons");
  const auto video =
      buttons.Button("video", Tone::Video, Text("Collection/Pack/Video")).WithIcon("icons/video");
  const auto confirm = buttons.Button("confirm", Tone::Confirm, Text("Common/Continue"));
  // The order follows the exposer's fields. The buttons get a timeline apart from the popup's
  // entrance, so that Reveal can bring them in after the cards. The list of cards stays empty
  // until Deal fills it.
  return {{popup, Tearing(popup, table)},
          title,
          table,
          video,
          confirm,
          {buttons.Object(), Timeline().PopIn(buttons)},
          popup.Screen().Confetti().Hidden()};
}

// Other reasons, such as CollectibleUseDuplicates and CollectibleFromGameboard, share the general
// title.
LocalizedString TitleOf(UpdateReason reason) {
  switch (reason) {
    case UpdateReason::CollectibleWelcomePack: return Text("Collection/Pack/Welcome");
    case UpdateReason::RewardedVideo: return Text("Collection/Pack/Bonus");
    case UpdateReason::CollectibleUnlockRandom: return Text("Collection/Pack/Title");
    default: return Text("Collection/Pack/ForYou");
  }
}

void Deal(Exposer& exposer, const std::vector<CollectibleReward>& cards) {
  std::optional<Box> row;
  for (const CollectibleReward& card : cards) {
    // The number of cards dealt so far decides when a row starts: at 0, 3, 6 and so on, so five
    // cards lie as three and two. The list must be empty at first, since it is the 0 that opens
    // the first row before it is used below.
    if (exposer.items.size() % CardsInRow == 0) row = exposer.table.Row();
    exposer.items.push_back(AddDrawnCard(*row, card, cards.size() == 1 ? LoneCardWidth : PackCardWidth));
  }
}

// Makes the cards' toggles exclusive. Switching the others off sends no true, so the handlers do
// not set each other off. Must run after Deal: the handlers keep references into the list of
// cards, and a later push_back could leave them dangling.
void LiftOneAtATime(const Exposer& exposer) {
  for (const DrawnCard& lifted : exposer.items) {
    lifted.Lift->OnValueChanged()
        .WhereTrue()
        .Subscribe([&exposer, &lifted] {
          for (const DrawnCard& other : exposer.items) {
            if (&other != &lifted) other.Lift->SetOn(false);
          }
        })
        .AddTo(exposer.InstanceDisposable());
  }
}

}  // namespace

Observable<bool> CollectionRandomUnlockPopupFlowEntity::DisplayRandomUnlockPopup(
    std::vector<CollectibleReward> items, UpdateReason reason) {
  const PopupFlowToken token = data_.Add({reason, std::move(items)});
  // The result starts as false, and only the video's outcome replaces it, so leaving by the
  // confirm button reports false.
  rewardClaimed_.AddData(token, false);
  return rewardClaimed_.WhenClosed(token);
}

void CollectionRandomUnlockPopupFlowEntity::ConfigureExposer(PopupFlowToken token, Exposer& exposer) {
  const Data data = data_.GetConfigureData(token);
  ShowText(*exposer.title, TitleOf(data.UpdateReason));
  Deal(exposer, data.UnlockedItems);
  LiftOneAtATime(exposer);
  // Holds the buttons at the start of their entrance, so that they do not show before Reveal plays
  // it.
  exposer.viewInCompletedPlayableAssetData.EvaluateFirstFrame();
  exposer.doubleRewardedButton->Object().SetActive(OffersSecondPack(data.UpdateReason));
}

Task<> CollectionRandomUnlockPopupFlowEntity::LivingLoop(Ref<Exposer> exposer, PopupFlowToken token,
                                                         CancellationToken cancellation) {
  // The wait for a button starts only when the reveal is over.
  co_await Reveal(exposer, data_.GetLivingLoopData(token), cancellation);
  const Ref<Button> choice =
      co_await WaitForButton(token, {exposer->confirmButton, exposer->doubleRewardedButton});
  if (choice == exposer->doubleRewardedButton)
    rewardClaimed_.UpdateData(token, co_await RewardedProcess(cancellation));
  co_await Close(token);
}

// No video is offered that would give nothing.
bool CollectionRandomUnlockPopupFlowEntity::OffersSecondPack(UpdateReason reason) const {
  if (reason == UpdateReason::RewardedVideo || reason == UpdateReason::CollectibleFromGameboard) return false;
  if (reason == UpdateReason::CollectibleUseDuplicates && collectibles_->IsCollectionComplete()) return false;
  // Read once, while the popup is configured. An ad that becomes ready later does not bring the
  // button back.
  return common_->AdService->RewardedReady().Value();
}

// Takes the data by value, so the coroutine has its own copy across its suspensions.
Task<> CollectionRandomUnlockPopupFlowEntity::Reveal(Ref<Exposer> exposer, Data data,
                                                     CancellationToken cancellation) {
  // Held by the coroutine's frame, so navigation is free again when the reveal ends, also if it is
  // cancelled.
  const Subscription blocked = BlockNavigationForNow();
  for (const DrawnCard& card : exposer->items) {
    card.Reveal.Play();
    // The delay follows the last card too: three cards take 0.9 seconds before the confetti and
    // the buttons.
    co_await Delay(DelayBetweenCards, cancellation);
  }
  // Confetti is for a card that this draw completed. A further copy or a duplicate brings none.
  exposer->confetti->SetActive(std::ranges::any_of(data.UnlockedItems, &CollectibleReward::IsUnlocked));
  co_await exposer->viewInCompletedPlayableAssetData.PlayThenWhilePlayingAsync(cancellation);
  // Sent once the buttons are in, and tells the listeners whether the pack held a duplicate.
  refreshList_->OnNext(std::ranges::any_of(data.UnlockedItems, &CollectibleReward::IsDuplicate));
}

Task<bool> CollectionRandomUnlockPopupFlowEntity::RewardedProcess(CancellationToken cancellation) {
  constexpr auto Placement = contracts::RewardedVideoPlacement::Collection;
  // Keeps navigation blocked until the outcome of the video is known.
  const Subscription blocked = BlockNavigationForNow();
  co_return co_await common_->WatchRewardedVideo({Placement, {.Amount = 1, .Type = "cardPack"}},
                                                 cancellation);
}

void CollectionRandomUnlockPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<CollectionRandomUnlockPopupFlowEntity>(container, BuildRandomUnlockPopup);
}

}  // namespace lorvane::collections
