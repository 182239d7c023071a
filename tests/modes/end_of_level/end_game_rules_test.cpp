/*
 * Checks what follows a won level, using a level and a profile alone. Win puts the profile in the
 * state it has just after the victory, and the rule functions then read the pair to choose the
 * frame, the intro, the bar, the rating and the daily tutorial. The order matters, because the
 * rules look at what the win has already unlocked. The video offer's step is a function of its
 * arguments and needs no profile.
 */
#include "modes/end_of_level/end_game_rules.h"

#include <gtest/gtest.h>

#include "support/data/puzzles.h"
#include "support/data/test_profile.h"

namespace lorvane::modes {
namespace {

using data::GameSaveType;

// A level, and the profile just after it was won.
struct Win {
  // The tables below write this value as a plain -1, so the two must change together.
  static constexpr int NotExpert = -1;

  explicit Win(int index, bool hasCan = false, int expertUnlocked = NotExpert)
      : Level(MakeLevel({.Index = index,
                         .SaveType = expertUnlocked == NotExpert ? GameSaveType::HighestUnlockedMainLevel
                                                                 : GameSaveType::ExpertMainLevel})) {
    // Winning a level opens the next one, so the profile is one ahead of the level. An expert win
    // sets the expert level on top of this.
    Profile->UnlockMainLevel(index + 1);
    if (expertUnlocked != NotExpert) Profile->UnlockExpertLevel(expertUnlocked);
    if (hasCan) Profile->SetWateringCanUnlocked(true);
  }

  data::LevelData Level;
  TestProfile Profile;
};

TEST(EndGameRules, EachWinHasItsFrameItsRewardAndItsStepOnTheBar) {
  using enum Completion;
  using enum IntroType;
  // The plan's number is one above the highest unlocked level: winning 10 unlocks 11 and gives 12.
  // The bar's first number counts from 0, so {3, 4} is the last step of four. From level 12 the
  // bar has 20 steps, and once the can is owned it has 5: level 111 gives (111 - 32) % 5 = 4.
  // Expert steps count from 1013, so 1032 is step 19 of 20 without the can, or 19 % 5 = 4 of 5
  // with it.
  const struct {
    int Index;
    bool HasCan;
    int ExpertUnlocked;
    EndGamePlan Plan;
    LevelProgress Bar;
  } cases[] = {
      {10, false, -1, {Level, Next, 12}, {2, 4}},
      {3, false, -1, {Chapter, ChapterUnlocked, 5}, {3, 4}},
      {11, false, -1, {World, ChapterUnlocked, 13}, {3, 4}},
      {12, false, -1, {Level, Next, 14}, {0, 20}},
      {30, false, -1, {Level, Next, 32}, {18, 20}},
      {31, false, -1, {Chapter, WateringCan, 33}, {19, 20}},
      {32, true, -1, {Level, Next, 34}, {0, 5}},
      {36, true, -1, {Level, Next, 38}, {4, 5}},
      {111, true, -1, {World, ChapterUnlocked, 113}, {4, 5}},
      // An expert level replays a main puzzle, whose place in its own world counts for nothing.
      {111, true, 1013, {Level, Next, 1014}, {0, 5}},
      {111, true, 1032, {Level, Rewarded, 1033}, {4, 5}},
      {100, false, 1032, {Level, WateringCan, 1033}, {19, 20}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Index << ", expert " << each.ExpertUnlocked);
    Win win(each.Index, each.HasCan, each.ExpertUnlocked);
    EXPECT_EQ(PlanEndGame(win.Level, *win.Profile, false), each.Plan);
    EXPECT_EQ(ProgressAfter(win.Level, *win.Profile), each.Bar);
    // The last argument replaces a plain Next with League; an intro that has something to give or
    // unlock keeps its place.
    EXPECT_EQ(PlanEndGame(win.Level, *win.Profile, true).Intro,
              each.Plan.Intro == Next ? League : each.Plan.Intro);
  }
}

TEST(EndGameRules, TheRatingAndTheDailyTutorialWaitForTheirLevels) {
  // The rating skips 18 between 8 and 28, so it does not return every ten levels. The tutorial
  // begins with the win at 99, which unlocks level 100, and is still due at 108, where both are
  // due together.
  const struct {
    int Index;
    bool Rating;
    bool DailyTutorial;
  } cases[] = {{7, false, false},  {8, true, false},  {18, false, false}, {28, true, false},
               {98, false, false}, {99, false, true}, {108, true, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Index);
    Win win(each.Index);
    EXPECT_EQ(IsRatingDue(win.Level, *win.Profile), each.Rating);
    EXPECT_EQ(IsDailyTutorialDue(win.Level, *win.Profile), each.DailyTutorial);

    // Either flag left unset would keep its own step due at 108, so both are set before the joint
    // check.
    win.Profile->SetGameRated(true);
    win.Profile->SetDailyPuzzleTutorialDisplayed(true);
    EXPECT_FALSE(IsRatingDue(win.Level, *win.Profile) || IsDailyTutorialDue(win.Level, *win.Profile));
  }
}

TEST(EndGameRules, TheVideoOfferGoesRoundUntilItIsTaken) {
  EXPECT_EQ(NextEndGameRewardedVideoStep(0, false), 1);
  EXPECT_EQ(NextEndGameRewardedVideoStep(1, false), 2);
  EXPECT_EQ(NextEndGameRewardedVideoStep(2, false), 0);
  // Taking the video resets the cycle from the middle, where a refusal would have moved on to 2.
  EXPECT_EQ(NextEndGameRewardedVideoStep(1, true), 0);
}

}  // namespace
}  // namespace lorvane::modes
