// One cell of the avatar grid: a picture that is locked, being collected, won or chosen.
#pragma once

#include "collections/avatars/avatar_model.h"
#include "collections/avatars/avatar_picture.h"
#include "engine/ui/button.h"

namespace lorvane::presentation {
class FilledSlicedProgressWithText;
class Kit;
}  // namespace lorvane::presentation

namespace lorvane::collections {

struct AvatarListItemExposer {
  void ShowAvatar(const AvatarModel& model, AvatarLoader& pictures) const;
  // Nothing to see: it only gives its row a height.
  void ShowBlank(float height) const;

  Ref<SceneObject> Root;
  Ref<Button> SelectionButton;
  Ref<AvatarPicture> Picture;
  Ref<SceneObject> Lock;
  // In place of the picture, while the player has no piece of it.
  Ref<SceneObject> ImageLocked;
  Ref<SceneObject> Unlocked;
  Ref<SceneObject> Unlocking;
  std::vector<Ref<SceneObject>> Selected;
  Ref<presentation::FilledSlicedProgressWithText> UnlockingProgress;
};

AvatarListItemExposer BuildAvatarListItem(presentation::Kit& kit);

}  // namespace lorvane::collections
