// The cards that exist (config/collectibles.json) and how the collection is tuned (config/collection.json).
#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "collections/cards/record/collectible.h"

namespace lorvane::inline engine {
class JsonReader;
}

namespace lorvane::collections {

struct CategoryBatch {
  int Version = 0;
  std::vector<CollectibleCategory> Categories;
};

struct CollectiblesConfiguration {
  std::vector<CategoryBatch> CategoryBatches;

  static CollectiblesConfiguration Read(const JsonReader& config);
  // Batch after batch.
  auto Categories() const {
    return CategoryBatches | std::views::transform(&CategoryBatch::Categories) | std::views::join;
  }
};

struct CoinCompensationTier {
  int CompensationFloor = 0;
  int CompensationCeiling = 0;
  int CompensationAmount = 0;
};

struct CollectionGeneralConfiguration {
  int WelcomePackDrawCount = 0;
  int CategoryRewardAmount = 0;
  // The price of a duplicates pack, the cards in it, and the coins it gives once no card is missing.
  int DuplicatesAmountForReward = 0;
  int DuplicatesRandomDrawCount = 0;
  int DuplicatesRewardInCoinsWhenComplete = 0;
  // What players of the oldest format get for their clovers and their spare cards.
  std::vector<CoinCompensationTier> CoinCompensationCloversTiers;
  std::vector<CoinCompensationTier> CoinCompensationDuplicatesTiers;

  static CollectionGeneralConfiguration Read(const JsonReader& config);
};

struct ConversionEntry {
  std::string OldId;
  std::string NewId;
};

// Which category replaces each of the oldest format's.
struct CollectionConversionTable {
  std::vector<ConversionEntry> ConversionEntries;

  static CollectionConversionTable Read(const JsonReader& config);
};

}  // namespace lorvane::collections
