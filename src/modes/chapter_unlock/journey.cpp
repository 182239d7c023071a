/*
 * Converts a level index into world, chapter and level, and derives from it what the list of
 * worlds shows. Each StageOf compares a world or chapter with the player's position, and Stage
 * turns the result into done, current or locked with its count of levels.
 */
#include "modes/chapter_unlock/journey.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/puzzle/puzzle_info.h"

namespace lorvane::modes {
namespace {

using namespace data::PuzzleInfo;

constexpr int VisualWorldShift = 1;

JourneyStage Stage(std::strong_ordering againstPlayer, int levels, int levelsWonIfCurrent) {
  if (std::is_lt(againstPlayer)) return {JourneyState::Done, levels, levels};
  if (std::is_gt(againstPlayer)) return {JourneyState::Locked, 0, levels};
  return {JourneyState::Current, levelsWonIfCurrent, levels};
}

}  // namespace

ChapterUnlockData ChapterUnlockData::At(std::int64_t levelIndex) {
  if (!std::in_range<int>(levelIndex)) throw std::overflow_error("The level index does not fit 32 bits");
  // A negative index that fits is treated as the first level.
  const std::int64_t index = std::max<std::int64_t>(levelIndex, 0);
  const int world = GetWorldForLevelIndex(index);
  const int chapter = GetChapterForLevelIndex(index, world);
  return {world, chapter, GetLevelIndexInChapterForLevelIndex(index, world, chapter)};
}

JourneyStage ChapterUnlockData::StageOf(int world) const {
  // Whole chapters already won plus the levels of the current one: in chapter 2 with 5 levels each
  // and LevelInChapter 3, that is 2 * 5 + 3 = 13.
  return Stage(world <=> World, GetNbLevelForWorld(world),
               Chapter * GetNbLevelPerChapterForWorld(world) + LevelInChapter);
}

JourneyStage ChapterUnlockData::StageOf(int world, int chapter) const {
  // Pairs compare by world first, so the last chapter of an earlier world is done even if its
  // number is higher than the player's.
  return Stage(std::pair(world, chapter) <=> std::pair(World, Chapter), GetNbLevelPerChapterForWorld(world),
               LevelInChapter);
}

int ChapterUnlockData::FirstListedWorld(int lastWorld) const {
  // With lastWorld 20, world 3 starts the list at 2, and world 19 at 15 so that the list does not
  // run short. World 0 would give -1, hence the floor at 0.
  return std::max(std::min(World - VisualWorldShift, lastWorld - MinListedWorlds), 0);
}

std::optional<std::string> GetBannerSprite(int world, int chapter, std::span<const std::string> banners) {
  if (banners.empty()) return std::nullopt;
  // Overall chapter 6 with 4 banners takes banner 2. The check above also keeps the remainder from
  // dividing by zero.
  return banners[static_cast<std::size_t>(GetOverallChapter(world, chapter)) % banners.size()];
}

}  // namespace lorvane::modes
