/*
 * Splits an ordered list of word lengths into columns in every possible way, picks one split and
 * sizes it for a container. ArrangementData measures a split in cells, with gaps and margins as
 * parts of a cell; ComputeArrangement compares those measures, and AutoSizeData turns the chosen
 * one into fractions of the container. The word order is kept, so the caller's sorting decides
 * which words can share a column.
 */
#include "game/layout/column_arrangement.h"

#include <algorithm>
#include <numeric>

#include <glm/common.hpp>

namespace lorvane::game {
namespace {

float WidestGap(const std::vector<float>& byGapCount, float gapCount) {
  if (gapCount < 1) return 0;
  // The last entry serves for larger counts: with 3 entries, 5 gaps use the third. The list must
  // hold an entry once there is a gap.
  return byGapCount[std::min(static_cast<std::size_t>(gapCount), byGapCount.size()) - 1];
}

// A cut at i ends a column after word i.
std::vector<ColumnSizeData> ComputeColumnSizes(std::span<const int> cuts, std::span<const int> wordLengths) {
  // Lengths 3, 3, 4, 5 with a cut at 1 give one column 3 wide and one 5 wide, both 2 high.
  std::vector<ColumnSizeData> columns(cuts.size() + 1);
  std::size_t column = 0;
  for (int word = 0; word < std::ssize(wordLengths); ++word) {
    columns[column].CellCountWidth = std::max(columns[column].CellCountWidth, wordLengths[word]);
    ++columns[column].CellCountHeight;
    if (column < cuts.size() && cuts[column] == word) ++column;
  }
  return columns;
}

// Steps through all sets of cuts, fewer cuts first and then in dictionary order. False after the last.
bool AssignNextGapIndexSet(std::vector<int>& cuts, int placeCount) {
  const int count = static_cast<int>(cuts.size());
  // The last cut that can still move does, and those after it follow closely. Three places give
  // {}, {0}, {1}, {2}, {0,1}, {0,2}, {1,2}, {0,1,2}.
  for (int i = count - 1; i >= 0; --i) {
    if (cuts[i] == placeCount - count + i) continue;
    std::iota(cuts.begin() + i, cuts.end(), cuts[i] + 1);
    return true;
  }
  if (count >= placeCount) return false;
  cuts.resize(count + 1);
  std::iota(cuts.begin(), cuts.end(), 0);
  return true;
}

int HeightSpread(const ArrangementData& arrangement) {
  const auto [shortest, tallest] =
      std::ranges::minmax(arrangement.ColumnSizes, {}, &ColumnSizeData::CellCountHeight);
  return tallest.CellCountHeight - shortest.CellCountHeight;
}

}  // namespace

ArrangementData::ArrangementData(std::vector<ColumnSizeData> columns,
                                 const contracts::BoardLayoutSettings& settings)
    : ColumnSizes(std::move(columns)),
      MinGap(settings.WithoutCrossWordMinGapWidth, settings.WithoutCrossWordMinGapHeight),
      MinMargin(settings.WithoutCrossWordMarginWidth, settings.WithoutCrossWordMarginHeight) {
  for (const ColumnSizeData& column : ColumnSizes) {
    CellCount.x += static_cast<float>(column.CellCountWidth);
    CellCount.y = std::max(CellCount.y, static_cast<float>(column.CellCountHeight));
  }
  GapCount = glm::max(glm::vec2(ColumnSizes.size(), CellCount.y) - 1.0f, 0.0f);
  MaxGap = {WidestGap(settings.WithoutCrossWordMaxGapWidthList, GapCount.x),
            WidestGap(settings.WithoutCrossWordMaxGapHeightList, GapCount.y)};
  MinTotal = CellCount + MinGap * GapCount + 2.0f * MinMargin;
}

ArrangementData ComputeArrangement(std::span<const int> wordLengths, float parentAspectRatio,
                                   const contracts::BoardLayoutSettings& settings) {
  std::vector<ArrangementData> candidates;
  std::vector<int> cuts;
  // The place after the last word is left out, as a cut there would make an empty column. Each
  // further word doubles the number of candidates.
  do {
    candidates.emplace_back(ComputeColumnSizes(cuts, wordLengths), settings);
  } while (AssignNextGapIndexSet(cuts, static_cast<int>(wordLengths.size()) - 1));

  const auto sizeOf = [&](const ArrangementData& candidate) {
    return std::max(candidate.MinTotal.x, candidate.MinTotal.y * parentAspectRatio);
  };
  const ArrangementData* best = &*std::ranges::min_element(candidates, {}, sizeOf);
  const float acceptedSize = settings.AcceptedArrangementSizeMultiplier * sizeOf(*best);
  // Among splits within the accepted size the most even heights win, then the smaller size, then
  // the later split. With a smallest size of 10 and a multiplier of 1.1, an even split of 10.8
  // beats an uneven one of 10.
  for (const ArrangementData& candidate : candidates) {
    if (sizeOf(candidate) > acceptedSize) continue;
    if (std::pair(HeightSpread(candidate), sizeOf(candidate)) <=
        std::pair(HeightSpread(*best), sizeOf(*best)))
      best = &candidate;
  }
  return *best;
}

AutoSizeData::AutoSizeData(const ArrangementData& arrangement, float parentAspectRatio,
                           const contracts::BoardLayoutSettings& settings, bool dynamicGaps) {
  const auto cellSizeFor = [&](glm::vec2 cells) {
    return FitAspectRatio(cells.x / cells.y, parentAspectRatio) / cells;
  };
  // The minimum puzzle size caps the cells, so a few short words do not fill the board with huge
  // ones.
  CellSize = glm::min(cellSizeFor({settings.MinimumPuzzleWidth, settings.MinimumPuzzleHeight}),
                      cellSizeFor(arrangement.MinTotal));
  GapSize = arrangement.MinGap * CellSize;

  const glm::vec2 spare = 1.0f - CellSize * arrangement.CellCount;
  for (int axis = 0; axis < 2; ++axis) {
    const float gapCount = arrangement.GapCount[axis];
    if (!dynamicGaps || gapCount < 1) continue;
    const float gaps = gapCount * GapSize[axis];
    const float gapsAndMargins = gaps + 2 * arrangement.MinMargin[axis] * CellSize[axis];
    // Gaps and margins divide the spare room in proportion to their minimum sizes. Two gaps of
    // 0.05 and two margins of 0.05 give a share of 0.5; 0.4 to spare then makes each gap 0.1,
    // unless MaxGap allows less.
    const float share = gapsAndMargins > 0 ? gaps / gapsAndMargins : 0;
    GapSize[axis] = std::min(share * spare[axis] / gapCount, arrangement.MaxGap[axis] * CellSize[axis]);
  }
  Origin = (spare - GapSize * arrangement.GapCount) / 2.0f;
}

// Gives the largest box of the content's shape as fractions of the container: ratio 2 in a
// container of ratio 1 becomes (1, 0.5).
glm::vec2 FitAspectRatio(float contentRatio, float containerRatio) {
  return contentRatio > containerRatio ? glm::vec2(1, containerRatio / contentRatio)
                                       : glm::vec2(contentRatio / containerRatio, 1);
}

}  // namespace lorvane::game
