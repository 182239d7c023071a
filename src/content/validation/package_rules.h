// The rules that the packaged catalogue as a whole must keep, for the settings that ship with it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "content/validation/puzzle_rules.h"
#include "data/words/language.h"

namespace lorvane::data {
class ContentCatalog;
}

namespace lorvane::content {

// What the game's packaged configuration asks of the levels.
struct PlayRules {
  // The share of the last levels that expert mode replays.
  std::int64_t ExpertModeLevelsPercent = 0;
  // The daily puzzle's three star thresholds, as shares of its words.
  std::array<float, 3> StarThresholds{};
};

// From the game's assets folder. Throws ContentError when a file or a value is missing.
PlayRules ReadPlayRules(const std::filesystem::path& assetsFolder);

// Level counts, the groups that hold the puzzles, and the stars of each daily puzzle.
Faults CheckCatalogue(const data::ContentCatalog& catalogue, std::span<const data::Language> languages,
                      const PlayRules& rules);

}  // namespace lorvane::content
