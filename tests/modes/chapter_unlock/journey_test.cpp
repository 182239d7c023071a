/*
 * Checks how a count of finished levels maps to worlds and chapters, and where the list of worlds
 * begins.
 */
#include "modes/chapter_unlock/journey.h"

#include <gtest/gtest.h>

namespace lorvane::modes {
namespace {

using enum JourneyState;

TEST(Journey, StagesAreDoneBehindThePlayerAndLockedAhead) {
  // Four levels fill the first chapter of 4, so the second one is current at 0 while the world
  // stands at 4 of 12.
  const auto secondChapter = ChapterUnlockData::At(4);
  EXPECT_EQ(secondChapter.StageOf(0), (JourneyStage{Current, 4, 12}));
  EXPECT_EQ(secondChapter.StageOf(1), (JourneyStage{Locked, 0, 100}));
  EXPECT_EQ(secondChapter.StageOf(0, 0), (JourneyStage{Done, 4, 4}));
  EXPECT_EQ(secondChapter.StageOf(0, 1), (JourneyStage{Current, 0, 4}));
  EXPECT_EQ(secondChapter.StageOf(0, 2), (JourneyStage{Locked, 0, 4}));

  const auto secondWorld = ChapterUnlockData::At(12);
  EXPECT_EQ(secondWorld.StageOf(0), (JourneyStage{Done, 12, 12}));
  EXPECT_EQ(secondWorld.StageOf(1, 0), (JourneyStage{Current, 0, 20}));

  // One more than the largest int must be refused, not wrapped.
  EXPECT_THROW(ChapterUnlockData::At(std::int64_t{1} << 31), std::overflow_error);
}

// World 7 of 30 starts the list at 6. With 9 as the last world, 6 would leave only four, so it
// starts at 4 and lists six; with 3 as the last it stops at 0.
TEST(Journey, TheListStartsOneWorldBackUnlessThatLeavesItShort) {
  const struct {
    int World;
    int LastWorld;
    int First;
  } cases[] = {{0, 30, 0}, {7, 30, 6}, {7, 9, 4}, {2, 3, 0}};
  for (const auto& each : cases) {
    EXPECT_EQ(ChapterUnlockData{.World = each.World}.FirstListedWorld(each.LastWorld), each.First);
  }
}

}  // namespace
}  // namespace lorvane::modes
