/*
 * Formats cells and hints as text for logs; the 8-bit fields print as numbers, not as characters.
 */
#include "data/save/cell_position.h"

#include <fmt/format.h>

namespace lorvane::data {

std::string CellPosition::ToString() const { return fmt::format("CellPosition x: {}, y: {}", x, y); }

std::string Hint::ToString() const {
  return fmt::format("Hint WordIndex: {}, (Cell: {})", WordIndex, Cell.ToString());
}

}  // namespace lorvane::data
