/*
 * Checks the plain calculations that divide items into lines and find the factor by which they can
 * be scaled to fit a room. They need no stage, so cases are tables of sizes with results that can
 * be worked out by hand. The free split compares all cuts of the items, while the grid split works
 * from line and column counts.
 */
#include "presentation/layout/line_splits.h"

#include <cmath>

#include <gtest/gtest.h>

namespace lorvane::presentation {
namespace {

using Counts = ItemsCountPerLine;
constexpr glm::vec2 Tile{100, 100};

TEST(LineSplits, ListsEveryCutInTieBreakingOrder) {
  // No items still give one cut with a single empty line, so a caller has a cut to choose from.
  EXPECT_EQ(GetAllSplits(0), (std::vector<Counts>{{0}}));
  // Four items have three gaps that may or may not be cut, hence 2 * 2 * 2 = 8 cuts. The order
  // matters, because it can settle which of two equal cuts is chosen.
  EXPECT_EQ(
      GetAllSplits(4),
      (std::vector<Counts>{{4}, {1, 3}, {1, 1, 2}, {1, 1, 1, 1}, {1, 2, 1}, {2, 2}, {2, 1, 1}, {3, 1}}));
}

TEST(LineSplits, FreeSplitKeepsTheCutThatGrowsMost) {
  // In the second case {1, 2} and {2, 1} both reach 300 / 200 = 1.5 and the one listed earlier
  // wins. In the third, {1, 3} is listed earlier but {2, 2} is more even. In the last, {2, 2}
  // would fit at 1 but is only as wide as high; {1, 3} has the ratio 1.5 and fits at 200 / 300.
  const struct {
    const char* Why;
    std::size_t Items;
    glm::vec2 Room;
    FreeSplitRules Rules;
    Counts Expected;
    float Multiplier;
  } cases[] = {
      {"all reach the cap", 3, {300, 300}, {}, {3}, 1},
      {"first of two equals", 3, {300, 300}, {.MaxMultiplier = 2}, {1, 2}, 1.5F},
      {"the most even of equals", 4, {300, 200}, {}, {2, 2}, 1},
      {"a wide block is asked for",
       4,
       {200, 400},
       {.UsePreferredMinRatio = true, .PreferredMinRatio = 1.5F},
       {1, 3},
       2.F / 3},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Why);
    const std::vector items(each.Items, Tile);
    const LineSplit split = SelectFreeSplit(items, {}, each.Room, each.Rules);
    EXPECT_EQ(split.Counts, each.Expected);
    EXPECT_FLOAT_EQ(split.Multiplier, each.Multiplier);
  }
}

TEST(LineSplits, GridSplitFollowsTheContainerAndItsLimits) {
  // Items left over go one each to the first lines, so ten in four lines are 3, 3, 2, 2. Those
  // lines need a height of 400 in a room of 100, hence 0.25. The reversed case has four columns
  // instead, and its width is the limit.
  const struct {
    int Items;
    glm::vec2 Room;
    GridSplitRules Rules;
    Counts Expected;
    float Multiplier;
  } cases[] = {
      {7, {600, 300}, {.OverrideToSquaredLineAndColumnCounts = true}, {3, 2, 2}, 1},
      {6, {200, 600}, {.OverrideToSquaredLineAndColumnCounts = true}, {2, 2, 2}, 1},
      {6, {300, 200}, {}, {3, 3}, 1},
      {10, {1000, 100}, {.UsePreferredMax = true}, {3, 3, 2, 2}, 0.25F},
      {10, {100, 1000}, {.UsePreferredMax = true, .ReversePreferredMax = true}, {4, 3, 3}, 0.25F},
  };
  for (const auto& each : cases) {
    const LineSplit split = SelectGridSplit(each.Items, Tile, {}, each.Room, each.Rules);
    EXPECT_EQ(split.Counts, each.Expected);
    EXPECT_FLOAT_EQ(split.Multiplier, each.Multiplier);
  }
}

TEST(LineSplits, NoRoomOrNoSizeStillGivesAFiniteFactor) {
  // A zero size or room invites a division by zero. Only finiteness is checked, as the factor
  // itself has no useful meaning here.
  for (const glm::vec2 size : {Tile, glm::vec2{}}) {
    for (const glm::vec2 room : {glm::vec2{}, glm::vec2{-5, 40}}) {
      EXPECT_TRUE(std::isfinite(SelectFreeSplit(std::vector(3, size), {}, room, {}).Multiplier));
      EXPECT_TRUE(std::isfinite(SelectGridSplit(3, size, {}, room, {}).Multiplier));
    }
  }
}

}  // namespace
}  // namespace lorvane::presentation
