#include <gtest/gtest.h>

#include "game/next_steps/next_steps_indication_controller.h"

namespace lorvane::game {
namespace {

TEST(NextSteps, NameTheNearestThingStillToUnlock) {
  using enum NextStep::Message;
  EXPECT_EQ(FindNextStep(5, 1), NextStep(NewHint, 12));
  EXPECT_EQ(FindNextStep(40, 1), NextStep(DailyPuzzle, 100));
  EXPECT_EQ(FindNextStep(5, std::nullopt), NextStep(DailyPuzzle, 100));
  EXPECT_EQ(FindNextStep(150, std::nullopt), std::nullopt);
  // A world too far away to have a level number is never reached.
  EXPECT_EQ(FindNextStep(150, 50'000'000), std::nullopt);
}

}  // namespace
}  // namespace lorvane::game
