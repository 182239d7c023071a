// Level numbering. One overall index is shown as a world, a chapter and a level in that chapter, all counted
// from 0: a short first world, then worlds of a hundred levels.
#pragma once

#include <cstdint>

namespace lorvane::data {

struct LevelDesignData;
struct Puzzle;

namespace PuzzleInfo {

inline constexpr int FirstWorldNbChapter = 3;
inline constexpr int FirstWorldNbLevelPerChapter = 4;
inline constexpr int FirstWorldNbLevel = FirstWorldNbChapter * FirstWorldNbLevelPerChapter;
inline constexpr int OtherWorldNbChapter = 5;
inline constexpr int OtherWorldNbLevelPerChapter = 20;
inline constexpr int OtherWorldNbLevel = OtherWorldNbChapter * OtherWorldNbLevelPerChapter;

int GetNbLevelForWorld(int world);
int GetNbLevelPerChapterForWorld(int world);
int GetNbChapterForWorld(int world);
// The index of the last level's world, not a count.
int GetNbWorld(const LevelDesignData& levelDesign);

int GetWorldForLevelIndex(std::int64_t index);
int GetChapterForLevelIndex(std::int64_t index);
int GetChapterForLevelIndex(std::int64_t index, int world);
int GetLevelIndexInChapterForLevelIndex(std::int64_t index);
int GetLevelIndexInChapterForLevelIndex(std::int64_t index, int world, int chapter);
int GetLevelIndexForLevelIndexInChapter(int level, int world, int chapter);
// Chapters counted over all worlds.
int GetOverallChapter(std::int64_t index);
int GetOverallChapter(int world, int chapter);

int GetWorld(const Puzzle& puzzle);
int GetChapter(const Puzzle& puzzle);
int GetLevelIndexInChapter(const Puzzle& puzzle);
int GetOverallChapter(const Puzzle& puzzle);
bool IsLastLevelFromChapter(const Puzzle& puzzle);
bool IsLastChapter(const Puzzle& puzzle);

}  // namespace PuzzleInfo
}  // namespace lorvane::data
