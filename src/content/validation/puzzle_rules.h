// What the game takes on trust about a puzzle. It checks none of this, so the build does.
#pragma once

#include <string>
#include <vector>

#include "data/puzzle/puzzle_data.h"

namespace lorvane::content {

// One line for each broken rule.
using Faults = std::vector<std::string>;

// `minOwnCells` is how many cells each word must share with no other.
Faults CheckPuzzle(const data::PuzzleData& puzzle, int minOwnCells);

// No two words share a cell, which makes the game show them as columns.
bool IsColumnPuzzle(const data::PuzzleData& puzzle);

}  // namespace lorvane::content
