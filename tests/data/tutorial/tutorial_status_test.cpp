/*
 * Tabulates which tutorial stage each step belongs to, for main, daily, expert and collection
 * levels.
 */
#include "data/tutorial/tutorial_status.h"

#include <gtest/gtest.h>

namespace lorvane::data::TutorialStatus {
namespace {

using enum LevelKindEnum;

// The answers at steps 0, 100, 200, 300 and 400, with "x" for yes.
std::string Answers(bool (*question)(LevelKindEnum, std::int64_t, bool), LevelKindEnum kind,
                    bool collection) {
  std::string answers;
  // Walks with NextTutorialStep rather than adding 100, so a changed step sequence also alters the
  // answers' length or pattern.
  for (std::int64_t step = 0; step <= 400; step = NextTutorialStep(kind, step, collection)) {
    answers += question(kind, step, collection) ? 'x' : '.';
  }
  return answers;
}

TEST(TutorialStatus, EachStageHoldsOverItsOwnSteps) {
  struct Case {
    bool (*Question)(LevelKindEnum, std::int64_t, bool);
    std::string Main, Daily, Collection;
  };
  // Each string has one mark per step. For IsTutorialGame, "xx..." means that main levels count as
  // tutorial at steps 0 and 100, while a collection's "xxx.." extends this to 200.
  const Case cases[] = {
      {IsStepByStepGame, "x....", "x....", "x...."},
      {IsStepByStepEnded, "xxxxx", ".xxxx", ".xxxx"},
      {IsTutorialGame, "xx...", ".....", "xxx.."},
      {IsLastPureTutorial, ".x...", ".....", "..x.."},
      {IsHintAndShufflePresentationGame, "..x..", ".....", "....."},
      {IsHintAndShuffleExplained, "..xxx", "xxxxx", "xxxxx"},
      {StartsInTutorialGame, "xxx..", ".....", "....."},
      {IsTutorialEnded, "...xx", "..xxx", "...xx"},
  };
  for (int row = 0; const Case& c : cases) {
    SCOPED_TRACE(row++);
    EXPECT_EQ(Answers(c.Question, Main, false), c.Main);
    EXPECT_EQ(Answers(c.Question, DailyPuzzle, false), c.Daily);
    // Expert levels have no column of their own: they must answer as daily ones do.
    EXPECT_EQ(Answers(c.Question, ExpertMode, false), c.Daily);
    EXPECT_EQ(Answers(c.Question, DailyPuzzle, true), c.Collection);
  }
}

TEST(TutorialStatus, LeavingTheGuidedStageNeverGoesBack) {
  EXPECT_EQ(NextStepByStep(Main, 0), 0);
  EXPECT_EQ(NextStepByStep(DailyPuzzle, 0), 100);
  // A step already beyond 100 is kept; forcing it to 100 would repeat part of the tutorial.
  EXPECT_EQ(NextStepByStep(DailyPuzzle, 150), 150);
}

}  // namespace
}  // namespace lorvane::data::TutorialStatus
