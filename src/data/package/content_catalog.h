// The level catalogue: one file that holds, by key, every language's level design and puzzle groups.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/words/language.h"

namespace lorvane::data {

struct PuzzleData;

// Assets stay encoded until they are asked for.
class ContentCatalog {
 public:
  // Throws FormatError. Given a language, keeps only its own assets: the player plays in one at a time.
  static ContentCatalog Decode(std::string_view bytes, std::optional<Language> only = std::nullopt);
  // The same entries give the same bytes, in whatever order they were added.
  std::string Encode() const;

  // Adds a language's level design, and both of its series cut into groups.
  void AddLanguage(Language language, std::span<const PuzzleData> mainPuzzles,
                   std::span<const PuzzleData> dailyPuzzles);
  void Add(std::string key, std::string encodedAsset);

  // The bytes to hand to DecodeAsset.
  std::optional<std::string_view> Locate(std::string_view key) const;
  // Whether it holds that language's assets, or was cut down to another's.
  bool Covers(Language language) const { return !only_ || *only_ == language; }

 private:
  void AddSeries(Language language, bool isDaily, std::span<const PuzzleData> puzzles);

  std::map<std::string, std::string, std::less<>> assets_;
  std::optional<Language> only_;
};

}  // namespace lorvane::data
