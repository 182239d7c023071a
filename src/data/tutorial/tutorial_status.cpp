/*
 * Answers questions about a tutorial step by comparing it with the stage numbers in the table that
 * PickTutorialSteps chooses. Nothing is stored here: the caller keeps the step and passes it in.
 * An Absent stage is -1, so for steps from 0 up its "at least" tests hold, and its "at most" and
 * "equal" tests fail.
 */
#include "data/tutorial/tutorial_status.h"

#include <algorithm>

namespace lorvane::data::TutorialStatus {

const TutorialSteps& PickTutorialSteps(LevelKindEnum kind, bool collection) {
  if (collection) return CollectionTutorialSteps;
  return kind == LevelKindEnum::Main ? MainTutorialSteps : DailyPuzzleTutorialSteps;
}

bool IsStepByStepGame(LevelKindEnum kind, std::int64_t step, bool collection) {
  return step <= PickTutorialSteps(kind, collection).StepByStep;
}

// The main tutorial lacks this stage, so there it holds from step 0, where IsStepByStepGame holds
// as well.
bool IsStepByStepEnded(LevelKindEnum kind, std::int64_t step, bool collection) {
  return step >= PickTutorialSteps(kind, collection).StepByStepEnded;
}

bool IsTutorialGame(LevelKindEnum kind, std::int64_t step, bool collection) {
  return step <= PickTutorialSteps(kind, collection).LastPureTutorial;
}

bool IsLastPureTutorial(LevelKindEnum kind, std::int64_t step, bool collection) {
  return step == PickTutorialSteps(kind, collection).LastPureTutorial;
}

bool IsHintAndShuffleGame(LevelKindEnum kind, std::int64_t step, bool collection) {
  return step == PickTutorialSteps(kind, collection).HintAndShuffle;
}

bool IsHintAndShufflePresentationGame(LevelKindEnum kind, std::int64_t step, bool collection) {
  return IsHintAndShuffleGame(kind, step, collection);
}

bool IsHintAndShuffleExplained(LevelKindEnum kind, std::int64_t step, bool collection) {
  return step >= PickTutorialSteps(kind, collection).HintAndShuffle;
}

// True for main levels up to step 200. The daily and collection tables have no such stage, so
// there it is false from step 0.
bool StartsInTutorialGame(LevelKindEnum kind, std::int64_t step, bool collection) {
  return step <= PickTutorialSteps(kind, collection).HintAndShuffle;
}

bool IsTutorialEnded(LevelKindEnum kind, std::int64_t step, bool collection) {
  return step >= PickTutorialSteps(kind, collection).Ended;
}

std::int64_t NextStepByStep(LevelKindEnum kind, std::int64_t step, bool collection) {
  return std::max(step, PickTutorialSteps(kind, collection).StepByStepEnded);
}

// Adds without a cap: 100 gives 200, and a main step of 300, already the end, gives 400.
std::int64_t NextTutorialStep(LevelKindEnum kind, std::int64_t step, bool collection) {
  return step + PickTutorialSteps(kind, collection).StepIncrement;
}

std::int64_t GetLastTutorialStep(LevelKindEnum kind, bool collection) {
  return PickTutorialSteps(kind, collection).Ended;
}

}  // namespace lorvane::data::TutorialStatus
