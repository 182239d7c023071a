// Where the player stands among the worlds and their chapters.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace lorvane::modes {

enum class JourneyState { Done, Current, Locked };

// Of a world or a chapter.
struct JourneyStage {
  JourneyState State = JourneyState::Locked;
  int LevelsWon = 0;
  int Levels = 0;

  bool operator==(const JourneyStage&) const = default;
};

// The level that has just been reached. All three count from 0.
struct ChapterUnlockData {
  // Throws std::overflow_error for an index beyond 32 bits.
  static ChapterUnlockData At(std::int64_t levelIndex);

  JourneyStage StageOf(int world) const;
  JourneyStage StageOf(int world, int chapter) const;
  // The list starts with the world before the player's, or earlier when too few follow.
  int FirstListedWorld(int lastWorld) const;

  int World = 0;
  int Chapter = 0;
  int LevelInChapter = 0;
};

inline constexpr int MinListedWorlds = 5;

// The chapters go round the theme's banners.
std::optional<std::string> GetBannerSprite(int world, int chapter, std::span<const std::string> banners);

}  // namespace lorvane::modes
