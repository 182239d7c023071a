/*
 * Keeps encoded assets under text keys, and packs them into one run of bytes or unpacks them
 * again. AddLanguage fills a catalogue with a language's level counts and its two series of
 * puzzles, cut into groups. Decode can keep a single language, and Locate hands out stored bytes
 * that are still encoded.
 */
#include "data/package/content_catalog.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "data/codec/byte_stream.h"
#include "data/package/asset_format.h"
#include "data/package/package_layout.h"
#include "data/puzzle/level_design_data.h"
#include "data/puzzle/puzzle_group.h"

namespace lorvane::data {
namespace {

constexpr std::string_view CatalogTag = "LVC1";

}  // namespace

ContentCatalog ContentCatalog::Decode(std::string_view bytes, std::optional<Language> only) {
  ByteReader reader(bytes, CatalogTag);
  ContentCatalog catalog;
  catalog.only_ = only;
  // The slash ends the name, so a language whose name merely begins with this one does not match.
  const std::string prefix = only ? fmt::format("{}/", LanguageName(*only)) : std::string();
  for (std::size_t left = reader.ReadCount(); left > 0; --left) {
    const std::string_view key = reader.ReadText();
    // Read even when the entry is dropped, since the reader must move past it to reach the next
    // key.
    const std::string_view asset = reader.ReadText();
    // Copied into strings of its own, so the catalogue can outlive the bytes it was decoded from.
    if (key.starts_with(prefix)) catalog.Add(std::string(key), std::string(asset));
  }
  return catalog;
}

std::string ContentCatalog::Encode() const {
  ByteWriter writer(CatalogTag);
  writer.WriteCount(assets_.size());
  for (const auto& [key, asset] : assets_) {
    writer.WriteText(key);
    writer.WriteText(asset);
  }
  return writer.Finish();
}

void ContentCatalog::AddLanguage(Language language, std::span<const PuzzleData> mainPuzzles,
                                 std::span<const PuzzleData> dailyPuzzles) {
  const LevelDesignData levelDesign{.nbLevel = static_cast<std::int32_t>(mainPuzzles.size()),
                                    .nbDailyLevel = static_cast<std::int32_t>(dailyPuzzles.size())};
  Add(LevelDesignKey(language), EncodeAsset(levelDesign));
  AddSeries(language, false, mainPuzzles);
  AddSeries(language, true, dailyPuzzles);
}

// Each group starts at a multiple of Capacity, and the last may be shorter: Capacity + 1 puzzles
// give two groups, the second holding one puzzle with Capacity as its StartIndex. An empty series
// adds no group.
void ContentCatalog::AddSeries(Language language, bool isDaily, std::span<const PuzzleData> puzzles) {
  const int count = static_cast<int>(puzzles.size());
  for (int start = 0; start < count; start += PuzzleGroup::Capacity) {
    const int end = std::min(start + PuzzleGroup::Capacity, count);
    const PuzzleGroup group{
        .Datas = {puzzles.begin() + start, puzzles.begin() + end}, .StartIndex = start, .IsDaily = isDaily};
    Add(PuzzleGroupKey(language, isDaily, start), EncodeAsset(group));
  }
}

void ContentCatalog::Add(std::string key, std::string encodedAsset) {
  // A key that is already present gets the new asset in place of the old.
  assets_.insert_or_assign(std::move(key), std::move(encodedAsset));
}

std::optional<std::string_view> ContentCatalog::Locate(std::string_view key) const {
  const auto found = assets_.find(key);
  if (found == assets_.end()) return std::nullopt;
  // A view of the stored string, valid only while the catalogue lives and this entry is not
  // replaced.
  return found->second;
}

}  // namespace lorvane::data
