// Where the words and puzzles lie among the packaged files. Paths are relative to the packaged-files folder.
#pragma once

#include <string>
#include <string_view>

#include "data/words/language.h"

namespace lorvane::data {

// "Words/en.bin"
std::string WordListPath(Language language);
// "Definitions/en-<version>.bin". Players keep a copy under this name, so `version` must change with the
// contents.
std::string DefinitionsPath(Language language, std::string_view version);
// "Levels/tavo/Android/levels.bin"
std::string CataloguePath(bool isTestingLevelDesign = false);

// The keys of the catalogue: "en/ld"; "en/200" and "fr/daily/0" for the groups of puzzles 245 and 7.
std::string LevelDesignKey(Language language);
std::string PuzzleGroupKey(Language language, bool isDaily, int puzzleIndex);

}  // namespace lorvane::data
