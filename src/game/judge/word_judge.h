// Decides what a traced word is worth.
#pragma once

#include <optional>
#include <string_view>

#include "data/level/found_word_data.h"
#include "data/level/level_data.h"

namespace lorvane::game {

// A shorter trace is cancelled, not judged.
inline constexpr int MinLettersToCheckWord = 2;
// The shortest bonus word.
inline constexpr int MinLettersForValidWord = 3;

data::FoundWordData JudgeWord(const data::LevelData& level, std::string_view traced);

// The one word that a tutorial accepts now: the starred one on a daily puzzle, else the word of the
// tutorial's step, which counts the words found. The first level is woven so that no word is found by its
// crossings, and offers no hint, so its words come in their order.
std::optional<data::PuzzleData::Word> TryGetNextTutorialWord(const data::LevelData& level, int tutoStep);

}  // namespace lorvane::game
