// Carries a player's cards over from the two earlier formats of the record. See docs/cards.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/inject.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class ICollectionTransitionStream;
}

namespace lorvane::collections {

class CollectiblesSave;
struct CoinCompensationTier;
struct CollectibleCategory;
struct CollectiblesConfiguration;
struct CollectionConversionTable;
struct CollectionGeneralConfiguration;

// Of the first tier that holds the value, or 0. The last tier has no ceiling.
int GetCompensationAmount(std::span<const CoinCompensationTier> tiers, std::int64_t value);

class CollectiblesMigration final : public Injectable {
 public:
  // Answers whether the player knew the collection before, and so may be told of new categories.
  bool TransitionToNewSave();
  // The coins owed for the clovers and the spare copies of the oldest format.
  int CoinCompensation() const;
  void DeleteV2SaveData();

 private:
  void CreateCollectiblesSaveData(std::size_t startBatchIndex);
  void ConvertCollectiblesSaveData();
  void ConvertOldToNewCollection();
  void ConvertOldCategory(const CollectibleCategory& category, int position);
  void DeleteV1SaveData();

  Inject<data::UserData> userData_{*this};
  Inject<CollectiblesSave> save_{*this};
  Inject<CollectiblesConfiguration> configuration_{*this};
  Inject<CollectionGeneralConfiguration> general_{*this};
  Inject<CollectionConversionTable> conversions_{*this};
  Inject<contracts::ICollectionTransitionStream> transitions_{*this};
};

}  // namespace lorvane::collections
