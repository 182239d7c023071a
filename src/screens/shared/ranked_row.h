// A row of a ranking: the rank or its medal, a picture, a name over its rewards, and a score.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "screens/shared/avatar_loader_delegate.h"
#include "screens/shared/ranked_item_model.h"

namespace lorvane::inline engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {
class Kit;
class Plate;
}  // namespace lorvane::presentation

namespace lorvane::screens {

struct IconForRankDelegate;

struct LeaderboardListItemExposer {
  // All but the picture.
  void Show(const RankedItemModel& model, bool isActualUser, const IconForRankDelegate& icons) const;
  // Takes on the other row's looks, size and place on the screen.
  void CopyFrom(const LeaderboardListItemExposer& playerItem, bool isActualUser) const;
  void SetOwn(bool isActualUser) const;

  Ref<SceneObject> RootRectTransform;
  Ref<Button> button;
  Ref<presentation::Plate> background;
  Ref<Label> rankText;
  Ref<Image> topIconImage;
  Ref<Image> profilePictureImage;
  Ref<AvatarLoaderDelegate> avatarLoaderDelegate;
  Ref<Label> displayNameText;
  Ref<SceneObject> EditNameIcon;
  // Holds the next two.
  Ref<SceneObject> rewards;
  Ref<Label> rewardsCoinsText;
  Ref<Label> rewardsEventText;
  Ref<Label> scoreText;
};

// The pictures are those of the score and of the reward that comes with the coins.
LeaderboardListItemExposer BuildRankedRow(presentation::Kit& kit, std::string_view scorePicture,
                                          std::string_view eventRewardPicture);

}  // namespace lorvane::screens
