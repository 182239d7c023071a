/*
 * Checks the rules of the daily modes through their data, with no screen. Month scores pass
 * through DailyPuzzleHelper, which packs stars into the profile, so they can be checked as
 * converted stars or as the raw list. Stored months are counted back from the current one, so the
 * date has to be set before a game is played or read. The later tests call plain functions for the
 * calendar, the star bar and the bonus draw, and share nothing with the month scores.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modes/daily_bonus/daily_bonus_data.h"
#include "modes/daily_puzzle/calendar/calendar_rules.h"
#include "modes/daily_puzzle/end_of_game/daily_result.h"
#include "modes/daily_puzzle/star_bar/daily_puzzle_progress_bar.h"
#include "support/data/test_profile.h"

namespace lorvane::modes {
namespace {

using testing::ElementsAre;

// profile must stay declared before scores, which is built from it and from its clock.
class MonthScoresTest : public testing::Test {
 protected:
  MonthScoresTest() { SetToday({2026, 3, 31}); }

  void SetToday(DateTime day) { profile.System.Time.SetNow(day + std::chrono::hours(12)); }
  // Day 1 sits at index 0, and at() throws when the month's list is too short.
  int StarsOn(DateTime day) const { return scores.GetConvertedScores(day).at(day.Day() - 1); }
  DailyResult Play(DateTime day, int stars) { return RecordDailyGame(day, stars, scores, *profile); }

  TestProfile profile;
  DailyPuzzleHelper scores{*profile, profile.System.Time};
};

TEST_F(MonthScoresTest, TheFirstAndLastDaysAreStoredExactly) {
  scores.UpdateScore({2026, 3, 31}, 3);
  scores.UpdateScore({2026, 3, 1}, 3);
  scores.UpdateScore({2026, 3, 1}, 1);
  scores.UpdateScore({2025, 11, 2}, 2);
  scores.UpdateScore({2025, 10, 2}, 2);
  scores.UpdateScore({2026, 4, 2}, 2);
  profile->Write();
  profile.Reload();
  // A day takes two bits, with day 1 lowest: three stars on the 31st are 3 << 60, and the 1st
  // holds its last value, 1. Index 0 is the current month and index 4 is November, where two stars
  // on the 2nd give 2 << 2 = 0b1000. October, five months back, and April, still ahead, have no
  // slot and are dropped.
  EXPECT_THAT(profile->DailyPuzzleCalendarScores(), ElementsAre(0x3000'0000'0000'0001, 0, 0, 0, 0b1000));
}

TEST_F(MonthScoresTest, StarsAreKeptForFourMonthsMore) {
  Play({2026, 3, 5}, 2);
  for (const auto [today, stars] :
       {std::pair<DateTime, int>{{2026, 4, 5}, 2}, {{2026, 7, 5}, 2}, {{2026, 8, 5}, 0}}) {
    SetToday(today);
    EXPECT_EQ(StarsOn({2026, 3, 5}), stars) << today.ToString();
    // The same day number in the new month must read 0, or the old month was not shifted out of
    // the current slot.
    EXPECT_EQ(StarsOn(today), 0);
  }
}

TEST_F(MonthScoresTest, ElevenMonthsAwayLeaveNothing) {
  Play({2026, 3, 5}, 2);
  SetToday({2027, 2, 5});
  // Called for its effect on the stored list. February 2027 has a lower month number than March
  // 2026, so comparing month numbers alone would take eleven months forward for one month back.
  scores.GetMonthScore({2027, 2, 5});
  EXPECT_THAT(profile->DailyPuzzleCalendarScores(), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(MonthScoresTest, ADateThatStepsBackOverAMonthLosesNothing) {
  Play({2026, 3, 30}, 2);
  // The first pass steps back with April still empty, the second with three stars in it, and
  // neither month may lose its stars.
  for (const int aprilStars : {0, 3}) {
    SetToday({2026, 4, 1});
    EXPECT_EQ(StarsOn({2026, 4, 1}), 0);
    if (aprilStars > 0) Play({2026, 4, 1}, aprilStars);
    SetToday({2026, 3, 31});
    EXPECT_EQ(StarsOn({2026, 3, 30}), 2);
    Play({2026, 3, 31}, 1);
  }
  SetToday({2026, 4, 2});
  EXPECT_EQ(TotalOf(scores.GetConvertedScores({2026, 3, 1})), 3);
  EXPECT_EQ(TotalOf(scores.GetConvertedScores({2026, 4, 1})), 3);
}

TEST_F(MonthScoresTest, AListOfTheWrongLengthIsRepaired) {
  profile->SetDailyPuzzleCalendarCurrentMonth(3);
  profile->SetDailyPuzzleCalendarScores({7});
  scores.UpdateScore({2025, 12, 1}, 1);
  // The single 7 is discarded for five empty months, then December goes to index 3, three months
  // before March.
  EXPECT_THAT(profile->DailyPuzzleCalendarScores(), ElementsAre(0, 0, 0, 1, 0));
}

TEST_F(MonthScoresTest, AWorseReplayOfAnEarlierDayOnlyCountsAsAGame) {
  Play({2026, 3, 4}, 3);
  Play({2026, 3, 9}, 1);
  const DailyResult replay = Play({2026, 3, 4}, 1);
  EXPECT_EQ(replay.BestScore, 3);
  EXPECT_EQ(replay.MonthTotal, 4);
  EXPECT_EQ(profile->DailyPuzzleTotalGameCount(), 3);
  // The 4th was played last, yet the date stays on the 9th.
  EXPECT_EQ(profile->DailyPuzzleLastCompletedPuzzleDate(), DateTime(2026, 3, 9));
}

TEST_F(MonthScoresTest, APerfectMonthOpensEachChestOnce) {
  std::map<int, int> chestOfDay;
  for (int day = 1; day <= 28; ++day) {
    EXPECT_FALSE(scores.HasPlayerPlayedAllMonthPuzzles({2026, 2, 1}));
    if (const auto chest = Play({2026, 2, day}, 3).Chest) chestOfDay[day] = *chest;
  }
  // At three stars a day the chests open at 12, 30, 57 and 84 stars. A chest given twice would add
  // a day to this map and fail the comparison.
  EXPECT_EQ(chestOfDay, (std::map<int, int>{{4, 0}, {10, 1}, {19, 2}, {28, 3}}));
  EXPECT_TRUE(scores.HasPlayerPlayedAllMonthPuzzles({2026, 2, 1}));
}

TEST(Calendar, OnlyTodaysUnfinishedPuzzleIsFree) {
  using enum CalendarContext;
  const DateTime today{2026, 3, 10}, yesterday{2026, 3, 9}, lastMonth{2026, 1, 10};
  // With no stars, today counts as started once it is also the last completed day, while a past
  // day is never "not started". A month is all completed when the chosen day and the others have
  // three stars.
  const struct {
    DateTime Chosen;
    int Stars, StarsOfOtherDays;
    DateTime LastCompleted;
    CalendarContext Expected;
  } cases[] = {
      {today, 0, 3, yesterday, CurrentMonthLevelNotStarted},
      {today, 0, 0, today, CurrentMonthLevelNotCompleted},
      {today, 2, 0, yesterday, CurrentMonthLevelNotCompleted},
      {yesterday, 0, 0, {}, CurrentMonthLevelNotCompleted},
      {yesterday, 3, 2, yesterday, CurrentMonthLevelCompleted},
      {today, 3, 3, today, CurrentMonthAllCompleted},
      {lastMonth, 0, 3, {}, PreviousMonthNotCompleted},
      {lastMonth, 3, 3, {}, PreviousMonthAllCompleted},
  };
  for (const auto& each : cases) {
    DayScores stars(31, each.StarsOfOtherDays);
    stars[each.Chosen.Day() - 1] = each.Stars;
    EXPECT_EQ(ContextOf(each.Chosen, stars, today, each.LastCompleted), each.Expected) << &each - cases;
  }
}

TEST(Calendar, PagesStartOnSundayUnderAShortName) {
  EXPECT_EQ(FirstCellOf({2026, 3, 20}), DateTime(2026, 3, 1));
  // August 2026 begins on a Saturday, so its page opens six days earlier; March 2026 begins on a
  // Sunday and needs no days from February.
  EXPECT_EQ(FirstCellOf({2026, 8, 20}), DateTime(2026, 7, 26));
  EXPECT_EQ(MonthTitle({2026, 1, 20}, CalendarCulture("fr")), "janv 2026");
}

TEST(StarBar, AStarTakesAWholeNumberOfWords) {
  const auto counts = [](int words) {
    return std::array{WordsForStar(words, 0.3f), WordsForStar(words, 0.6f), WordsForStar(words, 0.9f)};
  };
  // Shares are rounded up: of 7 words, 2.1, 4.2 and 6.3 become 3, 5 and 7. Ten words guard exact
  // shares: 0.3f is slightly above 0.3, so a product kept in double would round up to 4.
  EXPECT_THAT(counts(10), ElementsAre(3, 6, 9));
  EXPECT_THAT(counts(7), ElementsAre(3, 5, 7));
}

TEST(DailyBonus, WateringCansComeRarelyAndOnlyOnceUnlocked) {
  TestSystem system;
  for (const bool unlocked : {false, true}) {
    std::map<DailyBonusType, int> draws;
    // The number of draws equals the sum of the weights, so the expected counts below read as
    // weights. Unlocking adds 800 to the 8500 and takes nothing from the other bonuses.
    for (int draw = 0; draw < (unlocked ? 9300 : 8500); ++draw)
      ++draws[DrawDailyBonus(unlocked, system.Dice)];
    EXPECT_NEAR(draws[DailyBonusType::CoinsReward3], 2000, 200);
    EXPECT_NEAR(draws[DailyBonusType::DiscountReward], 2500, 200);
    // While locked the tolerance is 0, so a single can fails the test.
    EXPECT_NEAR(draws[DailyBonusType::WateringCan], unlocked ? 800 : 0, unlocked ? 150 : 0);
  }
}

}  // namespace
}  // namespace lorvane::modes
