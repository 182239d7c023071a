/*
 * Checks the small decisions behind the tournament screen: when to ask the server again, which
 * refreshes to ignore, how to read server values and what the button shows. Most of them are plain
 * functions that get the time as an argument, so no clock has to be moved. LeaderboardRetries is
 * the exception, as it remembers earlier failures and its calls must be read in order.
 */
#include "screens/tournament/state/leaderboard_rules.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/text/culture.h"
#include "screens/shared/server_values.h"
#include "screens/tournament/home/leaderboard_button.h"
#include "support/engine/loop_test.h"

namespace lorvane::screens {
namespace {

using namespace testing;
using enum LeaderboardState;
using Reason = LeaderboardRefreshReason;
using LeaderboardRulesTest = LoopTest;

const DateTime Now(2026, 3, 5, 12, 0, 0);

// A negative time gives a period that has already begun. No current period is set.
LeaderboardInfo StartingIn(Seconds time) {
  return {.State = None, .NextPeriodInfo = contracts::NextPeriodInfo{Now + time, Now + time + 72h}};
}

TEST_F(LeaderboardRulesTest, RetriesBackOffUntilASuccess) {
  LeaderboardRetries retries;
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) {
    // The delay doubles from 2s and stays at 64s. The third failure is of another kind, yet the
    // row goes on, so both kinds share one count.
    EXPECT_EQ(retries.DelayAfter({.State = seconds == 8 ? ServerMaintenance : ServiceError}, Now),
              Seconds(seconds));
  }
  // ResultDisplayed does not count as a success: after failures it still waits the last delay, and
  // after InGroup has cleared them it waits for nothing.
  EXPECT_EQ(retries.DelayAfter({.State = ResultDisplayed}, Now), 64s);
  EXPECT_FALSE(retries.DelayAfter({.State = InGroup}, Now));
  EXPECT_FALSE(retries.DelayAfter({.State = ResultDisplayed}, Now));
  EXPECT_EQ(retries.DelayAfter({.State = InnerError}, Now), 2s);
  // Without a failure the delay runs to the start of the next period, cut to whole seconds: 90.7s
  // gives 90s. A start in the past gives none.
  EXPECT_EQ(retries.DelayAfter(StartingIn(90.7s), Now), 90s);
  EXPECT_FALSE(retries.DelayAfter(StartingIn(-5s), Now));
}

TEST_F(LeaderboardRulesTest, ACopyWithoutPeriodsSaysNothingOfThePeriodUnlessAFailureMadeIt) {
  const LeaderboardInfo running{.State = InGroup,
                                .SeasonId = 4,
                                .CurrentPeriodInfo = contracts::CurrentPeriodInfo{7, Now + 1h},
                                .NextPeriodInfo = contracts::NextPeriodInfo{Now + 2h, Now + 3h}};
  EXPECT_TRUE(LeaderboardInfo{.State = ServiceError}.IsErrorStatus());
  for (const LeaderboardState failed : {ServiceError, ServerMaintenance}) {
    // Both calls set the state and drop the periods but keep the season. They differ only in
    // IsErrorStatus, which is true just for the copy made by AfterFailure.
    const LeaderboardInfo copied = WithState(running, failed);
    const LeaderboardInfo reported = AfterFailure(running, failed);
    for (const LeaderboardInfo& info : {copied, reported}) {
      EXPECT_EQ(info.State, failed);
      EXPECT_EQ(info.SeasonId, 4);
      EXPECT_FALSE(info.CurrentPeriodInfo || info.NextPeriodInfo);
      // A new LeaderboardRetries for each info, so the delay is that of a first failure.
      EXPECT_EQ(LeaderboardRetries().DelayAfter(info, Now), 2s) << "any failure is retried";
    }
    EXPECT_FALSE(copied.IsErrorStatus());
    // A failed score keeps the tournament going.
    EXPECT_TRUE(reported.IsErrorStatus());
  }
  EXPECT_FALSE(WithState(running, ResultDisplayed).IsErrorStatus());
}

TEST_F(LeaderboardRulesTest, AWaitingStateHearsOnlyItsOwnReason) {
  for (const Reason reason : {Reason::EventUpdate, Reason::Retry, Reason::ServiceError, Reason::EventEnded}) {
    EXPECT_TRUE(IsDropped(reason, WaitForResult));
    EXPECT_TRUE(IsDropped(reason, ResultDisplayed));
    EXPECT_FALSE(IsDropped(reason, HasResult));
  }
  // Each waiting state lets its own reason through, and Debug passes as well.
  EXPECT_FALSE(IsDropped(Reason::LoadResult, WaitForResult));
  EXPECT_FALSE(IsDropped(Reason::PostResult, ResultDisplayed));
  EXPECT_FALSE(IsDropped(Reason::Debug, WaitForResult));
}

TEST_F(LeaderboardRulesTest, ChestTargetsFallBackWhenUnreadable) {
  EXPECT_THAT(TargetsOf(GetConf("")), ElementsAre(10, 30, 50, 68));
  // A readable object is taken as it is: missing targets become 0 and do not fall back to the
  // defaults.
  EXPECT_THAT(TargetsOf(GetConf(R"({"c1": 5})")), ElementsAre(5, 0, 0, 0));
  EXPECT_THAT(TargetsOf(GetConf("{")), ElementsAre(10, 30, 50, 68));
  EXPECT_THAT(Log.TakeErrors(), SizeIs(2));

  // The step from 9 to 10 reaches the target of 10. From 10 to 12 it was already reached, so the
  // chest does not unlock twice.
  EXPECT_TRUE(UnlockingChest(9, 10, 10));
  EXPECT_FALSE(UnlockingChest(10, 12, 10));
}

TEST_F(LeaderboardRulesTest, ServerValuesAreChecked) {
  // Halves go to the even neighbour, so 12.5 goes down and 13.5 goes up.
  EXPECT_EQ(RoundScore(12.5), 12);
  EXPECT_EQ(RoundScore(13.5), 14);
  // NaN has no integer value, and 3e9 lies beyond the 32-bit range of about 2.1e9 on either side.
  for (const double score : {std::nan(""), 3e9, -3e9}) EXPECT_THROW(RoundScore(score), std::overflow_error);

  // A missing amount reads as 0 and an unknown key is skipped, but a bare number is no object and
  // throws.
  EXPECT_EQ(ReadReward(R"({"e": 20, "x": 1})"), (contracts::LeaderboardReward{0, 20}));
  EXPECT_THROW(ReadReward("400"), JsonError);
  EXPECT_THROW(GetSeasonName(std::chrono::sys_seconds::max()), std::out_of_range);

  // The culture holds until the end of the test, so it comes last. The accented letter shows that
  // upper-casing goes beyond ASCII.
  const CultureScope french(*Culture::Find("fr"));
  EXPECT_EQ(GetSeasonName(std::chrono::sys_days(std::chrono::February / 15 / 2026)), "FÉV 2026");
}

TEST_F(LeaderboardRulesTest, TheNextPeriodShowsOnlyInsideTheWindow) {
  using Look = LeaderboardButtonLook;
  EXPECT_EQ(ButtonLookOf(StartingIn(1h), Now, 2h), Look::Upcoming);
  // A period that began a second ago still counts as upcoming.
  EXPECT_EQ(ButtonLookOf(StartingIn(-1s), Now, 2h), Look::Upcoming);
  EXPECT_EQ(ButtonLookOf(StartingIn(1h), Now, 30min), Look::Hidden);
  EXPECT_EQ(ButtonLookOf(StartingIn(1h), Now, std::nullopt), Look::Hidden);

  // 26h is split into 1 day and 2 hours, and the long form leaves the seconds out. Below a day the
  // short form gives hours, minutes and seconds.
  EXPECT_EQ(UpcomingText(26h + 5min), Text("Tournament/Upcoming/Long", 1, 2, 5));
  EXPECT_EQ(UpcomingText(3h + 4min + 9s), Text("Tournament/Upcoming/Short", 3, 4, 9));
}

}  // namespace

}  // namespace lorvane::screens
