/*
 * Works out, from the level just won and the player's profile, what the end screen celebrates and
 * pays, how its progress bar moves and which extras are due. The functions keep no state and
 * change nothing; they count on the profile having recorded the win already, so the highest
 * unlocked level lies one past the won one. PlanEndGame first makes a plan for a main or an expert
 * level, then lets the league or the watering cans replace its intro.
 */
#include "modes/end_of_level/end_game_rules.h"

#include <stdexcept>

#include "data/level/level_data.h"
#include "data/profile/user_data.h"
#include "data/puzzle/puzzle_info.h"

namespace lorvane::modes {
namespace {

using data::LevelKindEnum;

// Expert levels carry on the rhythm of the chapters that follow the first world.
constexpr int FirstLongChapterLevel = data::PuzzleInfo::FirstWorldNbLevel;
constexpr int LongChapterLength = data::PuzzleInfo::OtherWorldNbLevelPerChapter;

// Compared with OverallIndex, which counts from 0, so 30 is the player's level 31.
// FirstRatingLevel is read the same way, but LevelsBeforeDailyPuzzle is compared with the index
// plus one.
constexpr int FirstWateringCanLevel = 30;
constexpr int WateringCanCycle = 5;
constexpr int FirstRatingLevel = 8;
constexpr int RatingInterval = 20;
constexpr int LevelsBeforeDailyPuzzle = 100;
constexpr int VideoSteps = 3;

EndGamePlan PlanMainLevel(const data::LevelData& level) {
  // One is added to count from 1 and one to move on to the next level: index 29 is the player's
  // level 30, and the result is 31.
  EndGamePlan plan{.NextLevelNumber = std::int64_t{level.OverallIndex()} + 2};
  if (level.IsLastLevelFromChapter()) {
    plan.Completed = level.IsLastChapter() ? Completion::World : Completion::Chapter;
    plan.Intro = IntroType::ChapterUnlocked;
  }
  return plan;
}

EndGamePlan PlanExpertLevel(const data::UserData& profile) {
  const bool endsChapter = (profile.HighestUnlockedLevel() - FirstLongChapterLevel) % LongChapterLength == 0;
  // Completed keeps its default, so an expert win is shown as a completed level even when it pays
  // coins.
  return {.Intro = endsChapter ? IntroType::Rewarded : IntroType::Next,
          .NextLevelNumber = profile.HighestUnlockedExpertLevel.Value() + 1};
}

// Start is how far the won level lies into its cycle. With a cycle of 5 and an unlocked level 8
// past FirstLongChapterLevel, the won level is 7 past it and the bar starts at 2. The won level
// must not lie before FirstLongChapterLevel, as % would then give a negative start.
LevelProgress ProgressInCycle(std::int64_t unlockedLevel, int cycle) {
  const std::int64_t wonLevel = unlockedLevel - 1;
  return {(wonLevel - FirstLongChapterLevel) % cycle, cycle};
}

bool IsExpert(const data::LevelData& level) {
  if (level.LevelKind() == LevelKindEnum::DailyPuzzle) {
    throw std::out_of_range("A daily puzzle has an end screen of its own");
  }
  return level.LevelKind() == LevelKindEnum::ExpertMode;
}

}  // namespace

EndGamePlan PlanEndGame(const data::LevelData& level, const data::UserData& profile, bool scoresForLeague) {
  EndGamePlan plan = IsExpert(level) ? PlanExpertLevel(profile) : PlanMainLevel(level);
  // The league replaces just the plain Next intro, so a chapter's reward takes precedence over the
  // league point. The watering cans in turn replace coins that were already due, so they wait for
  // a level that ends a chapter.
  if (!plan.HasReward()) {
    if (scoresForLeague) plan.Intro = IntroType::League;
  } else if (!profile.WateringCanUnlocked() && level.OverallIndex() >= FirstWateringCanLevel) {
    plan.Intro = IntroType::WateringCan;
  }
  return plan;
}

LevelProgress ProgressAfter(const data::LevelData& level, const data::UserData& profile) {
  // Once the watering can is unlocked, its cycle of 5 takes over the bar from the chapter's
  // length, for main and expert levels alike.
  if (profile.WateringCanUnlocked()) return ProgressInCycle(profile.HighestUnlockedLevel(), WateringCanCycle);
  if (IsExpert(level)) return ProgressInCycle(profile.HighestUnlockedExpertLevel.Value(), LongChapterLength);
  return {level.Index(), data::PuzzleInfo::GetNbLevelPerChapterForWorld(level.World())};
}

bool IsExpertExplanationDue(const data::LevelData& level, const data::UserData& profile) {
  return profile.ExpertModeUnlocked() && !profile.ExpertModeExplained() && !IsExpert(level);
}

bool IsRatingDue(const data::LevelData& level, const data::UserData& profile) {
  // True at indices 8, 28, 48 and so on. Indices 0 to 7 leave remainders of -8 to -1, so the
  // earliest levels don't match.
  return (level.OverallIndex() - FirstRatingLevel) % RatingInterval == 0 && !profile.GameRated();
}

bool IsDailyTutorialDue(const data::LevelData& level, const data::UserData& profile) {
  // Holds from index 99, the player's level 100, and stays true on later wins until the tutorial
  // has been displayed.
  return !profile.DailyPuzzleTutorialDisplayed() && level.OverallIndex() + 1 >= LevelsBeforeDailyPuzzle;
}

std::int64_t NextEndGameRewardedVideoStep(std::int64_t step, bool rewardedShown) {
  // Declined offers go 0, 1, 2 and back to 0; a video that was shown resets the step to 0 at once.
  return rewardedShown || step >= VideoSteps - 1 ? 0 : step + 1;
}

}  // namespace lorvane::modes
