// Weaves words into a compact, connected crossword.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "content/puzzles/layout.h"
#include "engine/core/random.h"

namespace lorvane::content {

// The board is a little wider than it is tall.
inline constexpr int MaxGridWidth = 10;
inline constexpr int MaxGridHeight = 8;

struct CrosswordRules {
  std::size_t WordCount = 0;
  // Cells that each word keeps to itself, so that crossings alone never reveal it.
  int MinOwnCells = 1;
};

// The crossword with the largest cells that a number of tries find. It always holds the first candidate and
// favours the early ones; its words keep the candidates' order.
std::optional<Layout> WeaveCrossword(std::span<const Word> candidates, const CrosswordRules& rules,
                                     Random& random);

}  // namespace lorvane::content
