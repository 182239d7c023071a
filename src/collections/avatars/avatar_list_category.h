// What lies behind one row of the avatar grid: a section's heading, or its slice of a theme's panel.
#pragma once

#include "collections/avatars/avatar_model.h"
#include "engine/render/sprite.h"
#include "engine/scene/ref.h"

namespace lorvane::inline engine {
class Image;
class Label;
class Localization;
class SceneObject;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::collections {

struct AvatarListCategoryExposer {
  // `first` is the row's first cell.
  void Show(const AvatarModel& first, const Localization& localization) const;

  Ref<SceneObject> Root;
  Ref<SceneObject> Header;
  Ref<Label> CategoryTitle;
  // The chests that its avatars come from.
  Ref<SceneObject> SpecialChest;
  Ref<SceneObject> TrophyChest;
  Ref<SceneObject> Panel;
  Ref<Label> ThemeTitle;
  // Left and right. They frame the first trophy theme, a slice in each row, from its category's heading down.
  std::vector<Ref<Image>> Curtains;
  std::vector<Sprite> CurtainSlices;
};

AvatarListCategoryExposer BuildAvatarListCategory(presentation::Kit& kit);

// Of a row that begins with this cell, if no avatar makes it higher.
float BlankRowHeight(const AvatarModel& cell);

}  // namespace lorvane::collections
