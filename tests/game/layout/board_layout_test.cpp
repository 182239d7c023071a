/*
 * Checks how word lengths are cut into columns, and how a level's cells are sized and centred as
 * fractions of the board.
 */
#include "game/layout/board_layout.h"

#include <gmock/gmock.h>

#include "game/layout/column_arrangement.h"
#include "support/data/puzzles.h"

namespace lorvane::game {
namespace {

TEST(ColumnArrangement, TakesTheMostEvenCutOfThoseThatKeepCellsLarge) {
  const struct {
    std::vector<int> Lengths;
    float Ratio;
    // Each pair is the length of the column's longest word and its number of words.
    std::vector<ColumnSizeData> Columns;
  } cases[] = {
      {{4}, 4, {{4, 1}}},
      {{3, 4, 5}, 2, {{5, 3}}},
      // Both single cuts are as even; this one is narrower.
      {{3, 4, 5}, 4, {{3, 1}, {5, 2}}},
  };
  // In the last case the cut after 3 makes columns 3 and 5 wide, 8 in all; the cut after 4 makes 4
  // and 5, 9 in all.
  for (const auto& [lengths, ratio, columns] : cases)
    EXPECT_EQ(ComputeArrangement(lengths, ratio, {}).ColumnSizes, columns)
        << lengths.size() << " words at " << ratio;
}

TEST(BoardLayout, ASmallCrosswordIsCentredWithCellsOfTheLargestSizeAllowed) {
  const auto level = MakeLevel({.Puzzle = PuzzleBuilder().Across("CAT", 0, 0).Down("CAT", 0, 0).Build()});
  const BoardLayout layout = LayOutBoard(level, 1.25f, {});
  EXPECT_NEAR(layout.CellSize.x, 0.2f, 1e-5);
  EXPECT_NEAR(layout.CellSize.y, 0.25f, 1e-5);
  // Three cells of 0.2 leave 0.4 of the width, so the first centre is at 0.2 + 0.1 = 0.3. In
  // height it is at 0.125 + 0.125 = 0.25.
  const glm::vec2 corner = *layout.Centers.Find({0, 0});
  EXPECT_NEAR(corner.x, 0.3f, 1e-5);
  EXPECT_NEAR(corner.y, 0.25f, 1e-5);
}

TEST(BoardLayout, TheBountyWordStaysOnTheBoardAndTouchesNoOtherWord) {
  const auto level = MakeLevel({.Puzzle = SmallCrosswordWithBounty()});
  const std::vector<data::Cell> bounty = level.Words().back().Cells();
  for (const float ratio : {0.4f, 1.0f, 2.5f}) {
    SCOPED_TRACE(ratio);
    const BoardLayout layout = LayOutBoard(level, ratio, {});
    EXPECT_NEAR(layout.CellSize.x * ratio, layout.CellSize.y, 1e-5);
    for (const data::Cell cell : layout.Centers.Keys()) {
      const glm::vec2 center = *layout.Centers.Find(cell);
      // The board runs from 0 to 1 on both axes, so no cell's edge may be over 0.5 from the
      // middle.
      for (const int axis : {0, 1})
        EXPECT_LE(std::abs(center[axis] - 0.5f) + layout.CellSize[axis] / 2, 0.5001f);
      if (std::ranges::count(bounty, cell) > 0) continue;
      for (const data::Cell letter : bounty) {
        const glm::vec2 apart = (center - *layout.Centers.Find(letter)) / layout.CellSize;
        // Counted in cells, a neighbour that shares a side is 1 away and a diagonal one 2, so 1.5
        // forbids the first and allows the second.
        EXPECT_GT(std::abs(apart.x) + std::abs(apart.y), 1.5f);
      }
    }
  }
}

}  // namespace
}  // namespace lorvane::game
