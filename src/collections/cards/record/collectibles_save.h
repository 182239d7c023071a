// The player's card record: copies held and three flags for each category. See docs/cards.md for its format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/cards/record/collectible.h"
#include "contracts/collections/collection_progress.h"

namespace lorvane::data {
class ICollectiblesUserDataSerialized;
}

namespace lorvane::collections {

// It is read from the profile at the first need, and each change is written back at once.
class CollectiblesSave final : public contracts::ICollectionProgress {
 public:
  struct SaveItem {
    std::string CategoryId;
    int CategoryIndex = 0;
    CardCounts ItemsCount{};
    bool IsRewarded = false;
    bool IsUnlocked = false;
    bool IsVisible = false;

    // Whether its cards can be drawn.
    bool IsOpen() const { return IsUnlocked && IsVisible; }
    bool operator==(const SaveItem&) const = default;
  };

  explicit CollectiblesSave(data::ICollectiblesUserDataSerialized& profile) : profile_(profile) {}

  // All three give copies. Get answers for an unknown category with no cards and no flags.
  std::optional<SaveItem> Find(std::string_view categoryId) const;
  SaveItem Get(std::string_view categoryId) const { return Find(categoryId).value_or(SaveItem{}); }
  SaveItem FindOrCreate(std::string_view categoryId, int categoryIndex) {
    return Entry(categoryId, categoryIndex);
  }
  // Unlike the others it does not read the record, and so is false until one of them has.
  bool CheckCategoryExisting(std::string_view categoryId) const { return items_ && Find(categoryId); }

  CardCount GetCollectibleCount(const CollectibleItem& card) const;
  int GetCategoryRewardedCount() const override;

  // A category that is there already keeps its index, here and in the setters.
  void CreateCategoryItem(const SaveItem& item, bool write);
  void SetCategoryUnlocked(std::string_view categoryId, int categoryIndex, bool unlocked);
  void SetCategoryVisible(std::string_view categoryId, int categoryIndex, bool visible);
  void SetCategoryRewarded(std::string_view categoryId, int categoryIndex, bool rewarded);
  void SetCollectibleCount(std::string_view categoryId, int categoryIndex, ItemQuality quality,
                           CardCount count);

  // Stores nothing while the record has not been read.
  void Write();
  // The next access reads the profile again.
  void Reset() { items_.reset(); }

 private:
  std::vector<SaveItem>& Items() const;
  // Valid until another category is added.
  SaveItem& Entry(std::string_view categoryId, int categoryIndex);

  data::ICollectiblesUserDataSerialized& profile_;
  mutable std::optional<std::vector<SaveItem>> items_;
};

}  // namespace lorvane::collections
