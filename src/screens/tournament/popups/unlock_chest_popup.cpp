/*
 * Shows a list of chests in a single popup, waiting for the button after each one. DisplayPopup
 * filters the list and hands it to the delegate; ConfigureExposer prepares the first chest, and
 * LivingLoop goes through the rest with NextReward before closing.
 */
#include "screens/tournament/popups/unlock_chest_popup.h"

#include "engine/core/log.h"
#include "navigation/popups/popup_binding.h"
#include "screens/tournament/state/leaderboard_rules.h"

namespace lorvane::screens {

using navigation::PopupFlowToken;

Observable<Unit> LeaderboardUnlockChestPopupFlowEntity::DisplayPopup(std::vector<OpenedChest> chests) {
  // SetChest indexes its sprites by level, so only 0 to ChestCount - 1 may pass.
  const auto unknown = std::erase_if(
      chests, [](const OpenedChest& chest) { return chest.Level < 0 || chest.Level >= ChestCount; });
  if (unknown > 0) log::Error("Cannot show {} chests of an unknown level", unknown);
  if (chests.empty()) log::Error("No chest to show");
  return chests_.Display(std::move(chests));
}

void LeaderboardUnlockChestPopupFlowEntity::ConfigureExposer(PopupFlowToken token, ExposerType& exposer) {
  const std::vector<OpenedChest> chests = chests_.GetConfigureData(token);
  // The list may be empty, and front() on an empty vector is undefined, so a default chest takes
  // its place.
  exposer.SetChest(chests.empty() ? OpenedChest() : chests.front(), *assets_);
  exposer.ChestOpenPlayableData.EvaluateFirstFrame();
}

Task<> LeaderboardUnlockChestPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                                         CancellationToken cancellation) {
  const std::vector<OpenedChest> chests = chests_.GetLivingLoopData(token);
  for (std::size_t index = 0; index < chests.size(); ++index) {
    // The first chest is already set up and playing when the loop starts. Three chests thus mean
    // three waits for the button but two calls of NextReward.
    if (index > 0) co_await NextReward(exposer, chests[index], cancellation);
    co_await WaitForButton(token, {exposer->getRewardButton});
  }
  co_await Close(token);
}

Task<> LeaderboardUnlockChestPopupFlowEntity::NextReward(Ref<ExposerType> exposer, OpenedChest chest,
                                                         CancellationToken cancellation) {
  // Held until the coroutine ends, so navigation stays blocked through both clips, and is released
  // on cancellation too.
  const Subscription blocked = BlockNavigationForNow();
  co_await exposer->ChestClosePlayableData.PlayThenWhilePlayingAsync(cancellation);
  exposer->SetChest(chest, *assets_);
  co_await exposer->ChestOpenPlayableData.PlayThenWhilePlayingAsync(cancellation);
}

void LeaderboardUnlockChestPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<LeaderboardUnlockChestPopupFlowEntity>(container, BuildUnlockChestPopup);
}

}  // namespace lorvane::screens
