/*
 * Pins the rules that choose the next expert and daily puzzles, including the limits on their
 * inputs and on random retries.
 */
#include "data/puzzle/level_choice.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace lorvane::data {
namespace {

TEST(LevelChoice, ExpertModeGoesRoundTheLastPuzzles) {
  struct Case {
    int LastPlayed;
    float Percent;
    int Expected;
  };
  // With 1000 puzzles and 10 percent, the results follow 900 + (last - 1000) % 100. Below 1000 the
  // C++ remainder is negative: 750 gives -250 % 100 = -50, hence 850. The percentage is held
  // between one puzzle and all of them, and NaN counts as the smallest.
  const Case cases[] = {
      {1000, 10, 900},  {1050, 10, 950},    {1099, 10, 999},
      {1100, 10, 900},  {850, 10, 850},     {750, 10, 850},
      {1234, 0, 999},   {1234, -5, 999},    {1234, 0.05f, 999},
      {1234, 250, 234}, {1234, 1e30f, 234}, {1234, std::numeric_limits<float>::quiet_NaN(), 999}};
  for (const Case& c : cases) {
    EXPECT_EQ(PickNextExpertLevel(c.LastPlayed, 1000, c.Percent), c.Expected)
        << c.LastPlayed << " " << c.Percent;
  }
  EXPECT_EQ(PickNextExpertLevel(5, 0, 10), 0);
}

TEST(LevelChoice, TheDailyPuzzleAvoidsTheLastEleven) {
  Random random(3);
  std::vector<std::int64_t> history;
  std::vector<std::int64_t> played;
  for (int day = 0; day < 300; ++day) {
    // Copied beforehand, because the call adds its pick to the history and trims that to eleven
    // entries.
    const std::vector<std::int64_t> recent = history;
    played.push_back(PickNextDailyLevel(history, {.nbDailyLevel = 50}, random));
    ASSERT_EQ(std::ranges::count(recent, played.back()), 0);
  }
  EXPECT_EQ(history, std::vector(played.end() - 11, played.end()));
}

TEST(LevelChoice, TheTwelfthDrawStands) {
  Random random(3);
  Random twin = random;
  const std::int64_t all[] = {0, 1, 2};
  // All three candidates are excluded, so without a limit this would draw forever. Equal
  // generators afterwards prove that exactly twelve draws were made.
  PickRandomInteger(3, all, random);
  for (int draw = 0; draw < 12; ++draw) twin.NextBits();
  EXPECT_EQ(random, twin);
}

TEST(LevelChoice, TheCalendarIndexChangesAtMidnight) {
  EXPECT_EQ(CurrentDailyPuzzleIndex({.nbDailyLevel = 100}, DateTime(2022, 1, 1, 23, 59)), 93);
  EXPECT_EQ(CurrentDailyPuzzleIndex({.nbDailyLevel = 100}, DateTime(2022, 1, 2)), 94);
  EXPECT_EQ(CurrentDailyPuzzleIndex({}, DateTime(2022, 1, 2)), 0);
}

}  // namespace
}  // namespace lorvane::data
