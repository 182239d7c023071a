/*
 * Converts between a level's index in the main series and its world, chapter and place in the
 * chapter, all counted from 0. World 0 has its own sizes and all later worlds share another set.
 * FirstLevelOf gives the start of a world or chapter, and the conversions subtract it or add to
 * it.
 */
#include "data/puzzle/puzzle_info.h"

#include "data/puzzle/level_design_data.h"
#include "data/puzzle/puzzle_data.h"

namespace lorvane::data::PuzzleInfo {
namespace {

// Widened to 64 bits before multiplying, so that large world or chapter numbers do not overflow an
// int.
std::int64_t FirstLevelOf(int world, int chapter = 0) {
  const std::int64_t worldStart =
      world == 0 ? 0 : FirstWorldNbLevel + (std::int64_t{world} - 1) * OtherWorldNbLevel;
  return worldStart + std::int64_t{chapter} * GetNbLevelPerChapterForWorld(world);
}

}  // namespace

int GetNbLevelForWorld(int world) { return world == 0 ? FirstWorldNbLevel : OtherWorldNbLevel; }

int GetNbLevelPerChapterForWorld(int world) {
  return world == 0 ? FirstWorldNbLevelPerChapter : OtherWorldNbLevelPerChapter;
}

int GetNbChapterForWorld(int world) { return world == 0 ? FirstWorldNbChapter : OtherWorldNbChapter; }

int GetNbWorld(const LevelDesignData& levelDesign) {
  return GetWorldForLevelIndex(std::int64_t{levelDesign.nbLevel} - 1);
}

// The first index after world 0, FirstWorldNbLevel, gives 0 / OtherWorldNbLevel + 1, which is
// world 1. A negative index falls in world 0.
int GetWorldForLevelIndex(std::int64_t index) {
  return index < FirstWorldNbLevel ? 0
                                   : static_cast<int>((index - FirstWorldNbLevel) / OtherWorldNbLevel + 1);
}

int GetChapterForLevelIndex(std::int64_t index) {
  return GetChapterForLevelIndex(index, GetWorldForLevelIndex(index));
}

// The world must be the one that holds the index, because its start and its chapter size are both
// used. The overload above finds it first.
int GetChapterForLevelIndex(std::int64_t index, int world) {
  return static_cast<int>((index - FirstLevelOf(world)) / GetNbLevelPerChapterForWorld(world));
}

int GetLevelIndexInChapterForLevelIndex(std::int64_t index) {
  return GetLevelIndexInChapterForLevelIndex(index, GetWorldForLevelIndex(index),
                                             GetChapterForLevelIndex(index));
}

int GetLevelIndexInChapterForLevelIndex(std::int64_t index, int world, int chapter) {
  return static_cast<int>(index - FirstLevelOf(world, chapter));
}

// The inverse of the split: feeding it the level, world and chapter found for an index returns
// that index.
int GetLevelIndexForLevelIndexInChapter(int level, int world, int chapter) {
  return static_cast<int>(FirstLevelOf(world, chapter) + level);
}

int GetOverallChapter(std::int64_t index) {
  return GetOverallChapter(GetWorldForLevelIndex(index), GetChapterForLevelIndex(index));
}

// Numbers chapters across worlds without a break. World 3, chapter 2 is FirstWorldNbChapter + 2 *
// OtherWorldNbChapter + 2.
int GetOverallChapter(int world, int chapter) {
  return world == 0 ? chapter : FirstWorldNbChapter + (world - 1) * OtherWorldNbChapter + chapter;
}

// These overloads read the puzzle's index as a place in the main series and do not check it, so
// they mean nothing for a daily puzzle.
int GetWorld(const Puzzle& puzzle) { return GetWorldForLevelIndex(puzzle.Index); }

int GetChapter(const Puzzle& puzzle) { return GetChapterForLevelIndex(puzzle.Index); }

int GetLevelIndexInChapter(const Puzzle& puzzle) { return GetLevelIndexInChapterForLevelIndex(puzzle.Index); }

int GetOverallChapter(const Puzzle& puzzle) { return GetOverallChapter(puzzle.Index); }

bool IsLastLevelFromChapter(const Puzzle& puzzle) {
  return GetLevelIndexInChapter(puzzle) == GetNbLevelPerChapterForWorld(GetWorld(puzzle)) - 1;
}

bool IsLastChapter(const Puzzle& puzzle) {
  return GetChapter(puzzle) == GetNbChapterForWorld(GetWorld(puzzle)) - 1;
}

}  // namespace lorvane::data::PuzzleInfo
