/*
 * Holds the card record in memory as a list of categories and stores it in the profile as Base64
 * over a binary layout. The list is decoded by Items at the first access and kept until Reset.
 * Lookups hand out copies, while changes go through Entry, which finds a category or adds it, and
 * then through Write, which encodes the whole list anew.
 */
#include "collections/cards/record/collectibles_save.h"

#include <algorithm>

#include "data/codec/byte_stream.h"
#include "data/profile/serialized_user_data.h"
#include "engine/core/base64.h"
#include "engine/core/log.h"

namespace lorvane::collections {
namespace {

using SaveItem = CollectiblesSave::SaveItem;

constexpr std::string_view NoTag;

// The order and the widths of the fields must match WriteItem exactly. Entries follow one another
// with no count in front, so a field added on one side only would shift everything after it.
SaveItem ReadItem(data::ByteReader& reader) {
  SaveItem item{.CategoryId = std::string(reader.ReadShortText()),
                .CategoryIndex = reader.Read<std::int32_t>()};
  for (CardCount& count : item.ItemsCount) count = reader.Read<CardCount>();
  item.IsRewarded = reader.ReadFlag();
  item.IsUnlocked = reader.ReadFlag();
  item.IsVisible = reader.ReadFlag();
  return item;
}

void WriteItem(data::ByteWriter& writer, const SaveItem& item) {
  writer.WriteShortText(item.CategoryId);
  writer.Write<std::int32_t>(item.CategoryIndex);
  for (const CardCount count : item.ItemsCount) writer.Write(count);
  writer.WriteFlag(item.IsRewarded);
  writer.WriteFlag(item.IsUnlocked);
  writer.WriteFlag(item.IsVisible);
}

// Keeps one entry for each id, which the searches by id rely on. When an id is repeated, the later
// entry wins but takes the place of the earlier one.
void AddOrReplace(std::vector<SaveItem>& items, SaveItem item) {
  const auto earlier = std::ranges::find(items, item.CategoryId, &SaveItem::CategoryId);
  if (earlier == items.end()) return items.push_back(std::move(item));
  log::Error("Collectibles already contains {} in save", item.CategoryId);
  *earlier = std::move(item);
}

// Of a damaged text, the entries before the damage.
std::vector<SaveItem> Deserialize(const std::string& text) {
  // Declared outside the try block, so that the entries read before a FormatError survive it. Text
  // that is not Base64 gives an empty list.
  std::vector<SaveItem> items;
  try {
    const std::optional<std::string> bytes = base64::Decode(text);
    if (!bytes) throw data::FormatError("It is not Base64");
    for (data::ByteReader reader(*bytes, NoTag); !reader.AtEnd();) AddOrReplace(items, ReadItem(reader));
  } catch (const data::FormatError&) {
    log::Error("Cannot read {}", text);
    log::Exception(std::current_exception());
  }
  return items;
}

}  // namespace

std::optional<SaveItem> CollectiblesSave::Find(std::string_view categoryId) const {
  const auto found = std::ranges::find(Items(), categoryId, &SaveItem::CategoryId);
  return found == Items().end() ? std::nullopt : std::optional(*found);
}

// A card of an unknown category counts 0 copies.
CardCount CollectiblesSave::GetCollectibleCount(const CollectibleItem& card) const {
  return Get(card.CategoryId).ItemsCount.at(SlotOf(card.Quality));
}

int CollectiblesSave::GetCategoryRewardedCount() const {
  return static_cast<int>(std::ranges::count_if(Items(), &SaveItem::IsRewarded));
}

// The whole entry is replaced, so the stored index is set aside first and put back: an item with
// index 0 for a category stored at 3 leaves it at 3. After calls with `write` false the caller has
// to call Write, as the migration does once at its end.
void CollectiblesSave::CreateCategoryItem(const SaveItem& item, bool write) {
  SaveItem& entry = Entry(item.CategoryId, item.CategoryIndex);
  const int index = entry.CategoryIndex;
  entry = item;
  entry.CategoryIndex = index;
  if (write) Write();
}

void CollectiblesSave::SetCategoryUnlocked(std::string_view categoryId, int categoryIndex, bool unlocked) {
  Entry(categoryId, categoryIndex).IsUnlocked = unlocked;
  Write();
}

void CollectiblesSave::SetCategoryVisible(std::string_view categoryId, int categoryIndex, bool visible) {
  Entry(categoryId, categoryIndex).IsVisible = visible;
  Write();
}

void CollectiblesSave::SetCategoryRewarded(std::string_view categoryId, int categoryIndex, bool rewarded) {
  Entry(categoryId, categoryIndex).IsRewarded = rewarded;
  Write();
}

void CollectiblesSave::SetCollectibleCount(std::string_view categoryId, int categoryIndex,
                                           ItemQuality quality, CardCount count) {
  Entry(categoryId, categoryIndex).ItemsCount.at(SlotOf(quality)) = count;
  Write();
}

void CollectiblesSave::Write() {
  // Without this, a call before the first read would have no list to encode.
  if (!items_) return;
  data::ByteWriter writer(NoTag);
  for (const SaveItem& item : *items_) WriteItem(writer, item);
  profile_.SetCollectiblesItemCount(base64::Encode(writer.Finish()));
}

// Const lookups can trigger the read, which is why the list is mutable. An empty result is kept as
// well, so the profile is not read again before Reset.
std::vector<SaveItem>& CollectiblesSave::Items() const {
  if (!items_) items_ = Deserialize(profile_.CollectiblesItemCount());
  return *items_;
}

// The index is used only for a category that is new. Such a category is stored at once, with no
// copies and no flags, before the caller changes it.
SaveItem& CollectiblesSave::Entry(std::string_view categoryId, int categoryIndex) {
  std::vector<SaveItem>& items = Items();
  const auto found = std::ranges::find(items, categoryId, &SaveItem::CategoryId);
  if (found != items.end()) return *found;
  items.push_back({.CategoryId = std::string(categoryId), .CategoryIndex = categoryIndex});
  Write();
  return items.back();
}

}  // namespace lorvane::collections
