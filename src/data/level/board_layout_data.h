// What the level's construction and the board exchange while they place the bounty word beside the grid.
#pragma once

#include <string>
#include <vector>

#include "data/puzzle/puzzle_data.h"

namespace lorvane::data {

struct TranslatedWord {
  PuzzleData::Word Word;
  // Decoded with the puzzle's language.
  std::string WordString;
};

// Which cells of a crossword's bounding box hold a letter.
struct GridData {
  // Indexed [column][row].
  std::vector<std::vector<bool>> Grid;
  Cell Size{};
  // Added to a puzzle cell, it gives the grid cell.
  Cell GridOffset{};
};

// One place where the bounty word could go, in grid cells, which may lie outside the grid.
struct BountyPlacementOptionData {
  // Before the first row or column, not after the last.
  bool IsBefore = false;
  bool IsHorizontal = false;
  Cell StartPosition{};
  Cell EndPosition{};
};

struct BountyPlacementData {
  bool IsBountyHorizontal = false;
  // In grid cells.
  Cell StartBountyPosition{};
  Cell BaseGridOffset{};
  // Makes every coordinate of grid and bounty word non-negative.
  Cell BountyGridOffset{};
  // The size in cells of grid and bounty word together, after any rotation.
  Cell DefinitiveGridAspect{};
  // The board is shown with its columns and rows exchanged.
  bool IsRotationRequired = false;
};

}  // namespace lorvane::data
