// One row of the collection: a category's name, its four cards, and its lock, its progress or its reward.
#pragma once

#include <vector>

#include "collections/cards/record/collectibles_save.h"
#include "collections/cards/screen/card_view.h"

namespace lorvane::collections {

struct CollectibleCategoryExposer {
  void Configure(const CollectibleCategory& category, const CollectiblesSave::SaveItem& saved);

  Ref<SceneObject> RootRectTransform;
  Ref<Label> categoryName;
  // Both by quality.
  std::vector<CollectibleCategoryItemExposer> ItemsExposer;
  std::vector<Ref<Button>> selectButtons;

  // At most one of these four shows.
  Ref<SceneObject> lockRoot;
  Ref<SceneObject> categoryCompletionRoot;
  Ref<Button> rewardButton;
  Ref<SceneObject> rewardedMark;

  Ref<Label> categoryUnlockText;
  Ref<Label> categoryCompletionText;
  Ref<presentation::FilledSlicedImage> categoryCompletionImage;
  Ref<CanvasGroup> cardsGroup;
};

CollectibleCategoryExposer BuildCategoryRow(presentation::Kit& kit);

}  // namespace lorvane::collections
