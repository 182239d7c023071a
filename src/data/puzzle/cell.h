// A place on a puzzle's grid.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "data/puzzle/ordered_map.h"

namespace lorvane::data {

// (column, row): x grows to the right, y downwards.
using Cell = glm::ivec2;

// From a word's index in its puzzle to cells of that word.
using CellsByWord = OrderedMap<int, std::vector<Cell>>;

}  // namespace lorvane::data
