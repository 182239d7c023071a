// How much of each event currency makes a pack of cards.
#pragma once

namespace lorvane::contracts {

// Asked as soon as the scene is injected, before any controller has started.
class ICollectionGauges {
 public:
  virtual ~ICollectionGauges() = default;

  virtual int RandomDrawCost() const = 0;
  virtual int DuplicatesAmountForReward() const = 0;
};

}  // namespace lorvane::contracts
