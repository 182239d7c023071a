// Where each cell of a puzzle goes on the board.
#pragma once

#include <glm/vec2.hpp>

#include "contracts/session/debug_settings.h"
#include "data/level/level_data.h"
#include "data/puzzle/cell.h"

namespace lorvane::game {

// In fractions of the board's container, from its top left corner. Cells come out square.
struct BoardLayout {
  glm::vec2 CellSize{0};
  data::OrderedMap<data::Cell, glm::vec2> Centers;
};

// A crossword keeps its shape, with its bounty word moved beside it; words that do not cross go in columns.
BoardLayout LayOutBoard(const data::LevelData& level, float containerRatio,
                        const contracts::DebugSettings& settings);

}  // namespace lorvane::game
