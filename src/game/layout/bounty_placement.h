// Finds the place beside a crossword where its bounty word lets the cells be largest.
#pragma once

#include <span>

#include "data/level/board_layout_data.h"

namespace lorvane::game {

data::GridData ComputeGrid(std::span<const data::PuzzleData::Word> words);

// The ratio is the width of the room for the board over its height.
data::BountyPlacementData ComputeBountyPlacement(const data::GridData& grid, int bountyWordLength,
                                                 float parentAspectRatio);

}  // namespace lorvane::game
