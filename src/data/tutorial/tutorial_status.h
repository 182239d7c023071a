// Reads the step numbers that the profile keeps for the main, daily-puzzle and collection tutorials.
#pragma once

#include <cstdint>

#include "data/level/level_kind.h"

namespace lorvane::data::TutorialStatus {

// The step at which each stage of a tutorial is reached.
struct TutorialSteps {
  // A stage that a tutorial lacks is always behind the player.
  static constexpr std::int64_t Absent = -1;

  std::int64_t StepByStep = 0;
  std::int64_t StepByStepEnded = Absent;
  std::int64_t LastPureTutorial = Absent;
  std::int64_t HintAndShuffle = Absent;
  std::int64_t Ended = 0;
  std::int64_t StepIncrement = 100;
};

inline constexpr TutorialSteps MainTutorialSteps{
    .LastPureTutorial = 100, .HintAndShuffle = 200, .Ended = 300};
inline constexpr TutorialSteps DailyPuzzleTutorialSteps{.StepByStepEnded = 100, .Ended = 200};
inline constexpr TutorialSteps CollectionTutorialSteps{
    .StepByStepEnded = 100, .LastPureTutorial = 200, .Ended = 300};

// Expert levels go by the daily puzzle's steps. `collection` picks the collection tutorial, whatever the
// kind.
const TutorialSteps& PickTutorialSteps(LevelKindEnum kind, bool collection = false);

bool IsStepByStepGame(LevelKindEnum kind, std::int64_t step, bool collection = false);
bool IsStepByStepEnded(LevelKindEnum kind, std::int64_t step, bool collection = false);
bool IsTutorialGame(LevelKindEnum kind, std::int64_t step, bool collection = false);
bool IsLastPureTutorial(LevelKindEnum kind, std::int64_t step, bool collection = false);
bool IsHintAndShuffleGame(LevelKindEnum kind, std::int64_t step, bool collection = false);
bool IsHintAndShufflePresentationGame(LevelKindEnum kind, std::int64_t step, bool collection = false);
bool IsHintAndShuffleExplained(LevelKindEnum kind, std::int64_t step, bool collection = false);
// Whether a launch opens on the board and not on the home screen.
bool StartsInTutorialGame(LevelKindEnum kind, std::int64_t step, bool collection = false);
bool IsTutorialEnded(LevelKindEnum kind, std::int64_t step, bool collection = false);

// The step that follows the guided stage; a later step stays as it is.
std::int64_t NextStepByStep(LevelKindEnum kind, std::int64_t step, bool collection = false);
std::int64_t NextTutorialStep(LevelKindEnum kind, std::int64_t step, bool collection = false);
std::int64_t GetLastTutorialStep(LevelKindEnum kind, bool collection = false);

}  // namespace lorvane::data::TutorialStatus
