// How to cut a sequence of items into lines so that, scaled alike, they fill a container best.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace lorvane::presentation {

// How many items each line holds, from the top line down.
using ItemsCountPerLine = std::vector<int>;

struct LineSplit {
  ItemsCountPerLine Counts;
  glm::vec2 BlockSize{};  // before scaling
  float Multiplier = 0;
};

struct FreeSplitRules {
  float MaxMultiplier = 1;
  bool UsePreferredMinRatio = false;
  bool ReversePreferredMinRatio = false;  // height over width
  float PreferredMinRatio = 1;

  bool operator==(const FreeSplitRules&) const = default;
};

struct GridSplitRules {
  float MaxMultiplier = 1;
  bool OverrideToSquaredLineAndColumnCounts = false;
  bool UsePreferredMax = false;
  bool ReversePreferredMax = false;  // the limit is on lines, not columns
  bool AutomatePreferredMax = false;
  float PreferredMaxRatio = 0.6F;
  int PreferredMax = 3;

  bool operator==(const GridSplitRules&) const = default;
};

// Every way of cutting `count` items into consecutive lines. Ties go to the earlier cut.
std::vector<ItemsCountPerLine> GetAllSplits(int count);

// Tries every cut, so it suits a dozen items at most.
LineSplit SelectFreeSplit(std::span<const glm::vec2> items, glm::vec2 gap, glm::vec2 available,
                          const FreeSplitRules& rules);

// Treats every item as one cell of a grid, whose shape follows the container's.
LineSplit SelectGridSplit(int count, glm::vec2 cell, glm::vec2 gap, glm::vec2 available,
                          const GridSplitRules& rules);

}  // namespace lorvane::presentation
