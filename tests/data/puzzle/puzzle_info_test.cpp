/*
 * Checks the arithmetic that maps a running level index to world, chapter and level, against a
 * plain nested count.
 */
#include "data/puzzle/puzzle_info.h"

#include <gtest/gtest.h>

#include "data/puzzle/level_design_data.h"
#include "data/puzzle/puzzle_data.h"

namespace lorvane::data::PuzzleInfo {
namespace {

TEST(PuzzleInfo, AgreesWithCountingTheLevelsOneByOne) {
  Puzzle puzzle;
  int overallChapter = 0;
  for (int world = 0; world < 4; ++world) {
    // World 0 has 3 chapters of 4 levels and later worlds 5 of 20, so world 1 starts at index 12
    // and world 2 at 112.
    const int chapters = world == 0 ? 3 : 5;
    const int levels = world == 0 ? 4 : 20;
    for (int chapter = 0; chapter < chapters; ++chapter, ++overallChapter) {
      for (int level = 0; level < levels; ++level, ++puzzle.Index) {
        SCOPED_TRACE(puzzle.Index);
        ASSERT_EQ(GetWorld(puzzle), world);
        ASSERT_EQ(GetChapter(puzzle), chapter);
        ASSERT_EQ(GetLevelIndexInChapter(puzzle), level);
        ASSERT_EQ(GetOverallChapter(puzzle), overallChapter);
        ASSERT_EQ(IsLastLevelFromChapter(puzzle), level == levels - 1);
        ASSERT_EQ(IsLastChapter(puzzle), chapter == chapters - 1);
        ASSERT_EQ(GetLevelIndexForLevelIndexInChapter(level, world, chapter), puzzle.Index);
        // This is the index of the world holding the last level, not a count: 12 levels give 0 and
        // 13 give 1.
        ASSERT_EQ(GetNbWorld({.nbLevel = puzzle.Index + 1}), world);
      }
    }
  }
}

TEST(PuzzleInfo, TheDailyPuzzlesIndexOfMinusOneLiesInTheFirstChapter) {
  EXPECT_EQ(GetWorldForLevelIndex(-1), 0);
  EXPECT_EQ(GetChapterForLevelIndex(-1), 0);
  // The results match C++ division, which truncates towards zero: -1 / 4 is 0 and -1 % 4 is -1.
  EXPECT_EQ(GetLevelIndexInChapterForLevelIndex(-1), -1);
}

}  // namespace
}  // namespace lorvane::data::PuzzleInfo
