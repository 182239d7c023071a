// A chest that bursts open, over the avatars that it held.
#pragma once

#include <vector>

#include "navigation/popups/popup_flow_exposer.h"
#include "screens/shared/avatar_loader_delegate.h"
#include "screens/tournament/view/leaderboard_chests.h"

namespace lorvane::inline engine {
class Assets;
class Button;
class Image;
class Label;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::screens {

struct LeaderboardUnlockChestAvatarImageExposer {
  void SetReward(const collections::AvatarReward& reward, Assets& assets) const;
  void Disable() const;

  Ref<SceneObject> Root;
  Ref<AvatarLoaderDelegate> Picture;
  Ref<Label> Pieces;
  Ref<SceneObject> IsNew;
  Ref<SceneObject> IsUnlocked;
  Ref<SceneObject> IsDuplicate;
};

struct LeaderboardUnlockChestPopupFlowExposer : navigation::PopupFlowExposer {
  struct Row {
    Ref<SceneObject> Root;
    std::vector<LeaderboardUnlockChestAvatarImageExposer> Images;
  };

  // The last reward takes the first slot of its row. One that finds no slot is logged.
  void SetChest(const OpenedChest& chest, Assets& assets) const;

  // By chest level.
  std::vector<Sprite> closedSprites;
  std::vector<Sprite> openSprites;
  Ref<Image> closedChest;
  Ref<Image> openChest;
  Row Trophies;
  Row Specials;
  Ref<Button> getRewardButton;
  presentation::PlayableAssetData ChestOpenPlayableData;
  presentation::PlayableAssetData ChestClosePlayableData;
};

LeaderboardUnlockChestPopupFlowExposer BuildUnlockChestPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
