// A bag of cards to draw from by weight. A draw adds a copy to the player's record.
#pragma once

#include <optional>
#include <vector>

#include "collections/cards/record/collectible.h"
#include "engine/core/callback.h"

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::collections {

class CollectiblesSave;
struct CollectiblesConfiguration;

// The second and third hold cards of open categories only: those still missing, or all of them.
enum class CollectibleBagType { AllItems, NotOwnedItems, UnlockedItems, None };

// It reflects the record as it was at the last Fill: a card that gets complete stays until it is removed.
class CollectiblesRandomBag {
 public:
  using Match = Callback<bool(const CollectibleItem&)>;

  CollectiblesRandomBag(CollectibleBagType type, const CollectiblesConfiguration& configuration,
                        CollectiblesSave& save, Random& random)
      : type_(type), configuration_(configuration), save_(save), random_(random) {}

  CollectibleBagType BagType() const { return type_; }

  void Fill();
  // Taking out the last card fills the bag again.
  void Remove(const CollectibleItem& card);

  // Nothing when there is no such card in the bag.
  std::optional<CollectibleReward> Draw();
  std::optional<CollectibleReward> DrawWithFilter(const Match& match);
  // A card that matches; failing that, one that matches the fallback; failing that, any.
  std::optional<CollectibleReward> DrawCheating(const Match& match, const Match& fallback = {});

 private:
  // Both point into the configuration.
  struct Entry {
    const CollectibleItem* Card;
    const CollectibleCategory* Category;
  };

  bool Belongs(const CollectibleItem& card) const;
  CollectibleReward Collect(Entry entry);

  CollectibleBagType type_;
  const CollectiblesConfiguration& configuration_;
  CollectiblesSave& save_;
  Random& random_;
  std::vector<Entry> entries_;
};

// A class for each rule, for the container to tell the bags apart.
template <CollectibleBagType Type>
class RandomBagOf final : public CollectiblesRandomBag {
 public:
  RandomBagOf(const CollectiblesConfiguration& configuration, CollectiblesSave& save, Random& random)
      : CollectiblesRandomBag(Type, configuration, save, random) {}
};

using AllCollectiblesRandomBag = RandomBagOf<CollectibleBagType::AllItems>;
using NotOwnedCollectiblesRandomBag = RandomBagOf<CollectibleBagType::NotOwnedItems>;
using UnlockedCollectiblesRandomBag = RandomBagOf<CollectibleBagType::UnlockedItems>;

}  // namespace lorvane::collections
