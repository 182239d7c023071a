/*
 * Formats a language's name and a few options into relative paths and catalogue keys, without
 * touching the disk.
 */
#include "data/package/package_layout.h"

#include <fmt/format.h>

#include "data/puzzle/puzzle_group.h"

namespace lorvane::data {

std::string WordListPath(Language language) { return fmt::format("Words/{}.bin", LanguageName(language)); }

std::string DefinitionsPath(Language language, std::string_view version) {
  return fmt::format("Definitions/{}-{}.bin", LanguageName(language), version);
}

// With the flag set, this gives "Levels/tavo/Test/Android/levels.bin".
std::string CataloguePath(bool isTestingLevelDesign) {
  return fmt::format("Levels/tavo/{}Android/levels.bin", isTestingLevelDesign ? "Test/" : "");
}

std::string LevelDesignKey(Language language) { return fmt::format("{}/ld", LanguageName(language)); }

// The index is reduced to its group's start, so all puzzles of one group share a key.
std::string PuzzleGroupKey(Language language, bool isDaily, int puzzleIndex) {
  return fmt::format("{}{}/{}", LanguageName(language), isDaily ? "/daily" : "",
                     PuzzleGroup::StartIndexFor(puzzleIndex));
}

}  // namespace lorvane::data
