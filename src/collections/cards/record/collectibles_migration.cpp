/*
 * Brings a player's card record into the current save, whatever format it was in.
 * TransitionToNewSave chooses one of three paths from two profile flags: a fresh record, the
 * second format kept as JSON text, or the oldest format kept as separate profile keys. Each path
 * fills the save with CreateCategoryItem and then adds the batches its format did not know; one
 * Write at the end stores the result, and only then are the flags set. Compensation for the oldest
 * format is computed separately, from the old keys and the clover balance.
 */
#include "collections/cards/record/collectibles_migration.h"

#include <algorithm>
#include <limits>

#include "collections/cards/record/collectibles_configuration.h"
#include "collections/cards/record/collectibles_save.h"
#include "contracts/collections/collection_reports.h"
#include "data/profile/user_data.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace lorvane::collections {
namespace {

using SaveItem = CollectiblesSave::SaveItem;

// How many batches of categories each earlier format knew.
constexpr std::size_t BatchesInOldestFormat = 1;
// This and the constant above are positions in the configured batch list, so a new batch belongs
// at the end of that list; put earlier, it would shift which categories count as already known.
constexpr std::size_t BatchesCountBeforeSaveTransition = 2;

// Keeps the sum of damaged counts from overflowing.
constexpr std::int64_t MostCopies = std::numeric_limits<int>::max();

SaveItem ReadCategoryCount(const JsonReader& entry) {
  SaveItem item{.CategoryId = entry.Get<std::string>("CategoryId"),
                .CategoryIndex = entry.Get("CategoryIndex", 0),
                .IsRewarded = entry.Get("IsRewarded", false),
                .IsUnlocked = entry.Get("IsUnlocked", false),
                .IsVisible = entry.Get("IsVisible", false)};
  const std::vector<CardCount> counts = entry["ItemsCount"].List<CardCount>();
  // The copy below takes its length from the source, so the count must be right before it runs.
  if (counts.size() != RaritiesCount) entry["ItemsCount"].Fail("expected four counts");
  std::ranges::copy(counts, item.ItemsCount.begin());
  return item;
}

// An empty text or a missing CategoriesCount gives no categories. The list is converted as a
// whole: a JsonError in one entry drops them all, and the caller goes on with the later batches
// alone.
std::vector<SaveItem> ReadSecondFormat(const std::string& text) {
  if (text.empty()) return {};
  try {
    const auto categories = JsonReader::Parse(text, "collectibles_count").Find("CategoriesCount");
    return categories ? categories->List(ReadCategoryCount) : std::vector<SaveItem>();
  } catch (const JsonError& error) {
    log::Error("Cannot convert the cards: {}", error.what());
    return {};
  }
}

}  // namespace

// Both bounds are inclusive and the first match wins. With tiers 0 to 10 paying 5 and 10 upwards
// paying 20, a value of 10 gives 5 and 11 gives 20. The last tier is recognised by its address, so
// the order of the list decides which one is open-ended. An empty list, or a value below every
// floor, gives 0.
int GetCompensationAmount(std::span<const CoinCompensationTier> tiers, std::int64_t value) {
  for (const CoinCompensationTier& tier : tiers) {
    const bool underCeiling = &tier == &tiers.back() || value <= tier.CompensationCeiling;
    if (tier.CompensationFloor <= value && underCeiling) return tier.CompensationAmount;
  }
  return 0;
}

bool CollectiblesMigration::TransitionToNewSave() {
  const bool knewCollection = userData_->CollectiblesUnlocked.Value();
  if (!knewCollection) {
    CreateCollectiblesSaveData(0);
    userData_->SetNewCollectionExplained(true);
  } else if (userData_->CollectionDataConverted()) {
    // The second format's text is read here but not removed; DeleteV2SaveData is a separate call.
    // The keys of the oldest format do go now.
    ConvertCollectiblesSaveData();
    DeleteV1SaveData();
  } else {
    // Its keys stay: the compensation is worked out from them later.
    ConvertOldToNewCollection();
  }
  save_->Write();
  // This flag also chooses the branch above, so it must be set after the choice; set earlier, it
  // would send a player of the oldest format down the path of the second.
  userData_->SetCollectionDataConverted(true);
  userData_->SetNewCollectiblesConverted(true);
  return knewCollection;
}

int CollectiblesMigration::CoinCompensation() const {
  std::int64_t duplicates = 0;
  for (const ConversionEntry& entry : conversions_->ConversionEntries) {
    for (const ItemQuality quality : Qualities) {
      const std::int64_t copies = userData_->GetCollectibleCount(CardKey(entry.OldId, quality));
      // The first copy of a card is not a spare, so 0 and 1 copies both add 0, and 4 copies add 3.
      // The lower clamp keeps a negative count from reducing the sum.
      duplicates += std::clamp<std::int64_t>(copies, 1, MostCopies) - 1;
    }
  }
  return GetCompensationAmount(general_->CoinCompensationCloversTiers, userData_->IncentiveBalance()) +
         GetCompensationAmount(general_->CoinCompensationDuplicatesTiers, duplicates);
}

void CollectiblesMigration::DeleteV2SaveData() {
  userData_->DeleteSaveKey(data::ProfileKeys::CollectiblesCount);
}

// Positions start again at 0 in each batch. The items have no copies and no flags, so these
// categories begin locked and hidden. Nothing is dropped for index 0, which is the case of a new
// player.
void CollectiblesMigration::CreateCollectiblesSaveData(std::size_t startBatchIndex) {
  for (const CategoryBatch& batch : configuration_->CategoryBatches | std::views::drop(startBatchIndex)) {
    int position = 0;
    for (const CollectibleCategory& category : batch.Categories) {
      save_->CreateCategoryItem({category.CategoryId, position++}, /*write=*/false);
    }
  }
}

void CollectiblesMigration::ConvertCollectiblesSaveData() {
  for (const SaveItem& item : ReadSecondFormat(userData_->CollectiblesCount())) {
    save_->CreateCategoryItem(item, /*write=*/false);
  }
  CreateCollectiblesSaveData(BatchesCountBeforeSaveTransition);
}

void CollectiblesMigration::ConvertOldToNewCollection() {
  for (const CategoryBatch& batch :
       configuration_->CategoryBatches | std::views::take(BatchesInOldestFormat)) {
    // The position advances even when ConvertOldCategory skips a category, so the ones after it
    // keep the index of their place in the batch.
    int position = 0;
    for (const CollectibleCategory& category : batch.Categories) ConvertOldCategory(category, position++);
  }
  CreateCollectiblesSaveData(BatchesInOldestFormat);
}

// One copy was enough to own a card then, so it stays owned.
void CollectiblesMigration::ConvertOldCategory(const CollectibleCategory& category, int position) {
  const auto& entries = conversions_->ConversionEntries;
  const auto entry = std::ranges::find(entries, category.OldId, &ConversionEntry::OldId);
  // A category without an OldId reads as an empty text and could match an entry that is empty too,
  // hence the checks on both ids. A skipped category gets no entry in the save.
  if (entry == entries.end() || entry->OldId.empty() || entry->NewId.empty()) return;

  SaveItem item{.CategoryId = entry->NewId,
                .CategoryIndex = position,
                .IsRewarded = userData_->GetCollectibleRewardConsumed(entry->OldId),
                .IsUnlocked = true,
                .IsVisible = true};
  for (const ItemQuality quality : Qualities) {
    if (userData_->GetCollectibleCount(CardKey(entry->OldId, quality)) == 0) continue;
    item.ItemsCount[SlotOf(quality)] = CompleteCount;
    // Each card that stays owned is announced under its new key, before the category itself is put
    // in the save.
    transitions_->OnNext(CardKey(entry->NewId, quality));
  }
  save_->CreateCategoryItem(item, /*write=*/false);
}

void CollectiblesMigration::DeleteV1SaveData() {
  for (const ConversionEntry& entry : conversions_->ConversionEntries) {
    userData_->DeleteOldCollectibleData(data::ProfileKeys::CollectibleRewardConsumed, entry.OldId);
    for (const ItemQuality quality : Qualities) {
      userData_->DeleteOldCollectibleData(data::ProfileKeys::CollectibleCount, CardKey(entry.OldId, quality));
    }
  }
}

}  // namespace lorvane::collections
