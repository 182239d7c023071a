// The unit in which puzzles are packaged and loaded.
#pragma once

#include <cstdint>
#include <vector>

#include "data/puzzle/puzzle_data.h"

namespace lorvane::data {

// Consecutive puzzles of one series and language. Every group but the last of its series is full.
struct PuzzleGroup {
  static constexpr int Capacity = 100;

  static constexpr int StartIndexFor(int puzzleIndex) { return puzzleIndex / Capacity * Capacity; }

  std::vector<PuzzleData> Datas;
  std::int32_t StartIndex = -1;
  bool IsDaily = false;

  bool operator==(const PuzzleGroup&) const = default;
};

}  // namespace lorvane::data
