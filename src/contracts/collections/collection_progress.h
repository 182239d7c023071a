// What the card collection shares with analytics and achievements.
#pragma once

#include <string>

#include "contracts/currency/currency_type.h"
#include "contracts/pushable_stream.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

struct CollectibleCategoryCompleted {
  contracts::CurrencyType CurrencyType{};
  std::string Id;
  int Reward = 0;
};

// A category whose reward has just been claimed.
class ICollectibleCategoryCompletedStream : public IPushableStream<CollectibleCategoryCompleted> {};
class CollectibleCategoryCompletedStream final : public SubjectStream<ICollectibleCategoryCompletedStream> {};

class ICollectionProgress {
 public:
  virtual ~ICollectionProgress() = default;
  virtual int GetCategoryRewardedCount() const = 0;
};

}  // namespace lorvane::contracts
