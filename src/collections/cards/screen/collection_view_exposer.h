// What the collection screen shows: the event's countdown, the two gauges, and the categories.
#pragma once

#include "collections/cards/screen/category_row.h"
#include "navigation/views/addressable_view_entity.h"
#include "presentation/lists/simple_list.h"

namespace lorvane::collections {

// Its models point into the configuration.
using CollectionListAdapter =
    presentation::SimpleList<CollectibleCategoryExposer, const CollectibleCategory*>;

struct CollectionViewExposer : navigation::AddressableViewExposer {
  Ref<CollectionListAdapter> listAdapter;

  // One of the three shows: no event in sight, one running, one to come.
  Ref<SceneObject> baseContainer;
  Ref<SceneObject> collectionEventContainer;
  Ref<SceneObject> collectionUpcomingEventContainer;

  Ref<Label> CurrencyStock;
  Ref<Label> CurrencyDrawCost;
  Ref<presentation::FilledSlicedImage> CurrencyFillImage;

  Ref<Button> DuplicatesButton;
  Ref<presentation::FilledSlicedImage> DuplicatesFillImage;
  Ref<SceneObject> DuplicatesNotFullIcon;
  Ref<SceneObject> DuplicatesFullIcon;
  Ref<SceneObject> DuplicatesFullFx;
  Ref<Label> DuplicatesCompletionsCount;
  Ref<SceneObject> DuplicatesCompletionsNotification;
};

CollectionViewExposer BuildCollectionView(presentation::Kit& kit);

}  // namespace lorvane::collections
