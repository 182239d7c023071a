// Lays words that do not cross out in columns. Pairs hold a width and a height.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "contracts/session/board_layout_settings.h"

namespace lorvane::game {

struct ColumnSizeData {
  // The length of the longest word, and the number of words.
  int CellCountWidth = 0;
  int CellCountHeight = 0;

  bool operator==(const ColumnSizeData&) const = default;
};

// One way of cutting the words into columns, and the room that it needs, in cells.
struct ArrangementData {
  ArrangementData(std::vector<ColumnSizeData> columns, const contracts::BoardLayoutSettings& settings);

  std::vector<ColumnSizeData> ColumnSizes;
  glm::vec2 CellCount{0};
  glm::vec2 GapCount{0};
  glm::vec2 MinGap;
  glm::vec2 MaxGap{0};
  glm::vec2 MinMargin;
  glm::vec2 MinTotal{0};
};

// Tries every cut. Of those that keep the cells nearly as large as can be, it takes the most even.
ArrangementData ComputeArrangement(std::span<const int> wordLengths, float parentAspectRatio,
                                   const contracts::BoardLayoutSettings& settings);

// An arrangement fitted to its container, in fractions of the container.
struct AutoSizeData {
  // With `dynamicGaps`, spare room widens the gaps before it goes to the margins.
  AutoSizeData(const ArrangementData& arrangement, float parentAspectRatio,
               const contracts::BoardLayoutSettings& settings, bool dynamicGaps);

  glm::vec2 CellSize;
  glm::vec2 GapSize;
  // From the container's top left corner to that of the first cell.
  glm::vec2 Origin;
};

// The share of a container's width and height that content of another shape takes, at its largest.
glm::vec2 FitAspectRatio(float contentRatio, float containerRatio);

}  // namespace lorvane::game
