// What the card and avatar collections tell analytics.
#pragma once

#include <string>

#include "contracts/currency/update_reason.h"
#include "contracts/events/event_data.h"
#include "contracts/pushable_stream.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

struct CollectibleRewarded {
  UpdateReason Reason{};
  // The card's.
  std::string Id;
};

class ICollectibleRewardedStream : public IPushableStream<CollectibleRewarded> {};
class CollectibleRewardedStream final : public SubjectStream<ICollectibleRewardedStream> {};

// One card or avatar that has been given.
struct CollectionUnit {
  UpdateReason Reason{};
  WordGameEventType Type{};
  int ReasonAmount = 0;
  std::string ObjectId;
  std::string CategoryId;
  int Rarity = 0;
  int Amount = 0;
  int CategoryCount = 0;
  int TotalItems = 0;
  int UnlockedItems = 0;
};

class ICollectionUnitGivenStream : public IPushableStream<CollectionUnit> {};
class CollectionUnitGivenStream final : public SubjectStream<ICollectionUnitGivenStream> {};

// Carries the id of the item.
class ICollectionTransitionStream : public IPushableStream<std::string> {};
class CollectionTransitionStream final : public SubjectStream<ICollectionTransitionStream> {};

}  // namespace lorvane::contracts
