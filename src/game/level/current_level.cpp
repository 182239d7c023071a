/*
 * Answers questions about a level from its kind and its save: how many words remain, and which of
 * the profile's two tutorial counters goes with it.
 */
#include "game/level/current_level.h"

#include "data/profile/user_data.h"
#include "data/tutorial/tutorial_status.h"

namespace lorvane::game {

int WordsLeft(const data::LevelData& level) {
  return static_cast<int>(std::ssize(level.Words()) - std::ssize(level.SavedData().DiscoveredWords()));
}

std::int64_t TutorialStepFor(const data::LevelData& level, const data::UserData& profile) {
  return (IsDaily(level) ? profile.DailyTutorialStep : profile.MainTutorialStep).Value();
}

void AdvanceTutorialStep(const data::LevelData& level, data::UserData& profile) {
  // A reference, so that SetValue below changes the profile's own counter and not a copy of it.
  auto& step = IsDaily(level) ? profile.DailyTutorialStep : profile.MainTutorialStep;
  step.SetValue(data::TutorialStatus::NextTutorialStep(level.LevelKind(), step.Value()));
}

bool IsStepByStep(const data::LevelData& level, const data::UserData& profile) {
  return data::TutorialStatus::IsStepByStepGame(level.LevelKind(), TutorialStepFor(level, profile));
}

}  // namespace lorvane::game
