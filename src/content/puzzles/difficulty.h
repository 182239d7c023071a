// How hard each puzzle of a series should be.
#pragma once

#include <cstddef>

#include "data/puzzle/puzzle_info.h"

namespace lorvane::content {

enum class Series { Main, Daily };

inline constexpr std::size_t MainLevelCount = 2012;
inline constexpr std::size_t DailyPuzzleCount = 500;
inline constexpr std::size_t FirstWorldLevelCount = data::PuzzleInfo::FirstWorldNbLevel;

inline constexpr std::size_t MinWordLength = 3;
inline constexpr std::size_t MaxRackSize = 7;
inline constexpr std::size_t MinDailyWords = 6;

// Past the first world, a word stays off the board for this many levels.
inline constexpr std::size_t WordRestLevels = 10;

struct PuzzlePlan {
  std::size_t RackSize = 0;
  // Without the bounty word.
  std::size_t WordCount = 0;
  std::size_t MinWordCount = 0;
  // Only this share of the vocabulary is used, from its most familiar end.
  std::size_t VocabularyPercent = 100;
  int MinOwnCells = 1;
  bool IsColumns = false;
  bool HasBounty = false;
};

PuzzlePlan PlanPuzzle(Series series, std::size_t index);

}  // namespace lorvane::content
