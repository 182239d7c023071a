// One language's finished words and puzzles.
#pragma once

#include <vector>

#include "content/lexicon/lexicon.h"
#include "content/puzzles/difficulty.h"
#include "content/puzzles/layout.h"
#include "data/puzzle/puzzle_data.h"

namespace lorvane::content {

struct LanguageContent {
  data::Language Language;
  content::Lexicon Lexicon;
  std::vector<data::PuzzleData> Main;
  std::vector<data::PuzzleData> Daily;
};

LanguageContent BuildLanguageContent(const LanguageSources& sources, const FrequencyTables& frequencies);

// The hash covers the puzzle's place in the game as well as all that is on its board, since saved progress is
// matched to a puzzle by that alone.
data::PuzzleData PackPuzzle(const Layout& layout, data::Language language, Series series, std::size_t index);

}  // namespace lorvane::content
