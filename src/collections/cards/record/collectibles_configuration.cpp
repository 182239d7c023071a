/*
 * Turns the JSON of the card list and of the collection's tuning into plain structs. Each public
 * Read goes through its lists and hands every element to a small reader or lambda. List order
 * carries meaning for the users of these structs: the migration picks batches by their position,
 * and a compensation amount comes from the first tier that fits.
 */
#include "collections/cards/record/collectibles_configuration.h"

#include "engine/core/json_reader.h"

namespace lorvane::collections {
namespace {

// The category's id is copied into the card, so that the random bag can find the card's record
// without the category at hand.
CollectibleItem ReadItem(const JsonReader& item, const std::string& categoryId, ItemQuality quality) {
  if (item.Get<ItemQuality>("Quality") != quality) item.Fail("the cards must be in order of quality");
  return {.Id = item.Get<std::string>("Id"),
          .CategoryId = categoryId,
          .Name = Text(item.Get<std::string>("Name")),
          .Quality = quality,
          .Image = item.Get<std::string>("Image")};
}

CollectibleCategory ReadCategory(const JsonReader& entry) {
  CollectibleCategory category{.CategoryId = entry.Get<std::string>("CategoryId"),
                               .CategoryIndex = entry.Get<int>("CategoryIndex"),
                               .OldId = entry.Get("OldId", ""),
                               .Name = Text(entry.Get<std::string>("Name")),
                               .UnlockLevel = entry.Get<int>("UnlockLevel"),
                               .IsVisible = entry.Get<bool>("IsVisible"),
                               .CategoryCountToReveal = entry.Get<int>("CategoryCountToReveal")};
  const std::vector<JsonReader> items = entry["Items"].Items();
  // This has to come before the loop, which indexes without a check of its own. A quality's slot
  // serves as the position both in the file and in the category, and ReadItem rejects a card whose
  // quality differs from its place.
  if (items.size() != RaritiesCount) entry["Items"].Fail("expected one card of each quality");
  for (const ItemQuality quality : Qualities) {
    category.Items[SlotOf(quality)] = ReadItem(items[SlotOf(quality)], category.CategoryId, quality);
  }
  return category;
}

// A ceiling left out becomes 0. That suits the last tier, whose ceiling GetCompensationAmount
// ignores; in an earlier tier it would shut out all values above 0.
CoinCompensationTier ReadTier(const JsonReader& tier) {
  return {tier.Get<int>("CompensationFloor"), tier.Get("CompensationCeiling", 0),
          tier.Get<int>("CompensationAmount")};
}

}  // namespace

CollectiblesConfiguration CollectiblesConfiguration::Read(const JsonReader& config) {
  return {config["CategoryBatches"].List([](const JsonReader& batch) {
    return CategoryBatch{batch.Get<int>("Version"), batch["Categories"].List(ReadCategory)};
  })};
}

CollectionGeneralConfiguration CollectionGeneralConfiguration::Read(const JsonReader& config) {
  return {.WelcomePackDrawCount = config["WelcomePackDrawCount"].AtLeast(1),
          .CategoryRewardAmount = config["CategoryRewardAmount"].AtLeast(0),
          .DuplicatesAmountForReward = config["DuplicatesAmountForReward"].AtLeast(1),
          .DuplicatesRandomDrawCount = config["DuplicatesRandomDrawCount"].AtLeast(1),
          .DuplicatesRewardInCoinsWhenComplete = config["DuplicatesRewardInCoinsWhenComplete"].AtLeast(0),
          .CoinCompensationCloversTiers = config["CoinCompensationCloversTiers"].List(ReadTier),
          .CoinCompensationDuplicatesTiers = config["CoinCompensationDuplicatesTiers"].List(ReadTier)};
}

// An OldId should appear once: the conversion uses the first match, while CoinCompensation walks
// all entries and would count its spare copies again.
CollectionConversionTable CollectionConversionTable::Read(const JsonReader& config) {
  return {config["ConversionEntries"].List([](const JsonReader& entry) {
    return ConversionEntry{entry.Get<std::string>("OldId"), entry.Get<std::string>("NewId")};
  })};
}

}  // namespace lorvane::collections
