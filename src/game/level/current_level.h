// The level that was loaded last, and the questions that the whole board asks about it.
#pragma once

#include <cstdint>
#include <optional>

#include "data/level/level_data.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::game {

// Set before the level is announced, so it is never behind. Empty until the first one.
struct CurrentLevel {
  std::optional<data::LevelData> Value;
};

int WordsLeft(const data::LevelData& level);
inline bool IsSolved(const data::LevelData& level) { return WordsLeft(level) == 0; }
inline bool IsDaily(const data::LevelData& level) {
  return level.LevelKind() == data::LevelKindEnum::DailyPuzzle;
}

// The player's step in the tutorial that goes with this kind of level.
std::int64_t TutorialStepFor(const data::LevelData& level, const data::UserData& profile);
void AdvanceTutorialStep(const data::LevelData& level, data::UserData& profile);
bool IsStepByStep(const data::LevelData& level, const data::UserData& profile);

}  // namespace lorvane::game
