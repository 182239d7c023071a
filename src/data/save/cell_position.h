// Grid cells and hints as a saved progress stores them.
#pragma once

#include <cstdint>
#include <string>

#include "data/puzzle/cell.h"

namespace lorvane::data {

struct CellPosition {
  CellPosition() = default;
  CellPosition(std::uint8_t column, std::uint8_t row) : x(column), y(row) {}
  // Implicit, so that whatever takes a stored cell takes a board cell too. Keeps the low 8 bits.
  CellPosition(Cell cell) : x(static_cast<std::uint8_t>(cell.x)), y(static_cast<std::uint8_t>(cell.y)) {}

  Cell ToVector2Int() const { return {x, y}; }
  std::string ToString() const;

  bool operator==(const CellPosition&) const = default;

  std::uint8_t x = 0;
  std::uint8_t y = 0;
};

// A cell that a hint will reveal, or has revealed.
struct Hint {
  std::uint8_t WordIndex = 0;
  CellPosition Cell;

  std::string ToString() const;

  bool operator==(const Hint&) const = default;
};

}  // namespace lorvane::data
