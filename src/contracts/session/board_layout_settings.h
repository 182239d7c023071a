// The measures that boards are laid out by. Gaps and margins are in cells.
#pragma once

#include <vector>

namespace lorvane::contracts {

struct BoardLayoutSettings {
  // No board gets larger cells than one of this size would.
  int MinimumPuzzleWidth = 5;
  int MinimumPuzzleHeight = 4;

  float WithoutCrossWordMinGapWidth = 0.5f;
  float WithoutCrossWordMinGapHeight = 0.2f;
  float WithoutCrossWordMarginWidth = 0;
  float WithoutCrossWordMarginHeight = 0;
  // The widest gap, by the number of gaps; the last entry serves for any more.
  std::vector<float> WithoutCrossWordMaxGapWidthList{1};
  std::vector<float> WithoutCrossWordMaxGapHeightList{0.3f};
  // How much room columns may waste for the sake of even heights.
  float AcceptedArrangementSizeMultiplier = 1.33f;
};

}  // namespace lorvane::contracts
