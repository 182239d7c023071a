// What the parts of the card collection tell each other. What they tell others is in contracts/collections.
#pragma once

#include "contracts/pushable_stream.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::collections {

// How many complete categories have a reward waiting.
class ICollectibleCategoryRewardStream : public contracts::IPushableStream<int> {};
class CollectibleCategoryRewardStream final : public SubjectStream<ICollectibleCategoryRewardStream> {};

// The list of categories is out of date. True if the player has just been shown a duplicate.
class ICollectionRefreshListStream : public contracts::IPushableStream<bool> {};
class CollectionRefreshListStream final : public SubjectStream<ICollectionRefreshListStream> {};

}  // namespace lorvane::collections
