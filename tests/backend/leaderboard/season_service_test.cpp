/*
 * Reading seasons means choosing one for the client, remembering the answer for a while and
 * counting its times down locally. The tests move the clock and watch whether a read reaches the
 * server. An answer serves for ten minutes at most, and less when a period starts or ends.
 * Failures are not remembered, and a locked feature is stopped before any request.
 */
#include <gmock/gmock.h>

#include "backend/leaderboard/leaderboard_delegate_manager.h"
#include "backend/team/team_delegate_manager.h"
#include "support/backend/leaderboard_test.h"

namespace lorvane::backend {

namespace {

using namespace testing;
using enum LeaderboardType;

class SeasonServiceTest : public LeaderboardTest {
 protected:
  GetCurrentSeasonInfoResult Current(LeaderboardType type = Individual) {
    return Await(Seasons().GetCurrentSeasonInfoAsync(type, {})).Value();
  }
  // True if a read after this pause went to the server. Requests made earlier and not yet taken
  // would also count, so tests take them first.
  bool AsksAfter(Seconds time) {
    Skip(time);
    Current();
    return !TakeRequests().empty();
  }
};

TEST_F(SeasonServiceTest, TheFirstSeasonOfTheTypeThatIsMeantForThisClientIsTheCurrentOne) {
  Answer(SeasonsPath, R"({"s":1,"cs":[{"sid":4,"lt":1,"f":"country=FR"}, {"sid":5,"lt":2},
      {"sid":6,"lt":1,"srs":9223372036854775807,"sst":10,"set":20,"lcid":3,"slk":"key","cp":{"id":0,"rs":50},
       "np":[{"id":1,"tts":300}, {"id":2,"tts":60,"d":40,"rid":0}, {"id":3,"tts":60}]}]})");
  // Season 4 is filtered out for this client and 5 is of another type, which leaves 6. Its period
  // with id 0 means none is running.
  const auto [season, period, next] = Current();
  EXPECT_EQ(season.Id, 6);
  // The largest 64-bit value has to survive the ageing of countdowns without wrapping round.
  EXPECT_EQ(season.RemainingTime, std::chrono::seconds::max());
  EXPECT_EQ(season.EndDate - season.StartDate, 10s);
  EXPECT_EQ(season.LocalizationKey, "key");
  EXPECT_FALSE(period);
  // Periods 2 and 3 both start in 60s, ahead of 1 at 300s, and the first listed wins. A reward id
  // of 0 reads as no reward.
  EXPECT_EQ(std::tuple(next->Id, next->Duration, next->RewardId), std::tuple(2, 40s, std::nullopt));

  const server::Request request = TakeRequests().at(0);
  EXPECT_EQ(request.Target, "/Config/GetActiveSeasons?tag_game_id=game");
  EXPECT_EQ(request.Body, R"({"gid":"game","lt":1})");
  EXPECT_EQ(request.Header("gameservices-leaderboard-version"), "3.0.0-preview1");
  // No token is sent: seasons are available before any login.
  EXPECT_EQ(request.Header("Vantor-UserToken"), "");
}

TEST_F(SeasonServiceTest, CountdownsRunOnBetweenRequests) {
  auto first = Seasons().GetCurrentSeasonInfoAsync(Individual, {});
  EXPECT_EQ(Current().CurrentPeriod->RewardId, 1);
  Skip(60s);
  EXPECT_EQ(Current(Team).Season.Id, 31);
  // Three reads made two requests, one for each type, because the overlapping reads of the
  // individual season share one.
  EXPECT_THAT(TakePaths(), ElementsAre(SeasonsPath, SeasonsPath));

  Skip(60.9s);
  const auto aged = Current();
  // 60 + 60.9 is 120.9s, of which whole seconds count: 864000 - 120 = 863880. The period and the
  // next one lose the same 120s.
  EXPECT_EQ(aged.Season.RemainingTime, 863880s);
  EXPECT_EQ(aged.CurrentPeriod->RemainingTime, 3480s);
  EXPECT_EQ(aged.NextPeriod->TimeToStart, 7080s);
  // The answer is now 599.9s old and still good; 2s more passes 600s. A clock set back, as in the
  // last check, also makes it stale.
  EXPECT_FALSE(AsksAfter(479s));
  EXPECT_TRUE(AsksAfter(2s));
  EXPECT_TRUE(AsksAfter(-5s));
}

TEST_F(SeasonServiceTest, TheServerIsAskedAgainWhenAPeriodEndsOrStarts) {
  EXPECT_TRUE(AsksAfter(3500s));
  EXPECT_FALSE(AsksAfter(99s));
  // The answer is only 100s old here, but 3500 + 100 = 3600s is the end of the period, which
  // overrides the ten minutes.
  EXPECT_TRUE(AsksAfter(1s));
  EXPECT_FALSE(Current().CurrentPeriod);

  EXPECT_TRUE(AsksAfter(3500s));
  // At 7200s the second period starts, which likewise forces a new request.
  EXPECT_TRUE(AsksAfter(100s));
  EXPECT_EQ(Current().CurrentPeriod->Id, 2);
}

TEST_F(SeasonServiceTest, NoFailureIsRememberedOrBlocksTheNextRead) {
  const std::pair<const char*, int> answers[] = {
      {R"({"s":3})", 3},
      {R"({"s":2,"cs":[]})", 3},
      {R"({"s":2,"cs":[{"lt":1}]})", 2},
      {R"({"s":1,"cs":[{"lt":1,"f":"a!=b"}]})", 3},
      {R"({"s":42,"cs":[{"lt":1}]})", 999},
  };
  for (const auto& [answer, code] : answers) {
    Answer(SeasonsPath, answer);
    EXPECT_EQ(Code(Seasons().GetCurrentSeasonInfoAsync(Individual, {})), code) << answer;
  }
  StopAnswering(SeasonsPath);
  Break(SeasonsPath, "503");
  EXPECT_EQ(Code(Seasons().GetCurrentSeasonInfoAsync(Individual, {})), 998);
  Break(SeasonsPath, "");

  // The task is dropped straight away. The read behind it must not stay blocked on a request that
  // nobody awaits any more.
  std::ignore = Seasons().GetCurrentSeasonInfoAsync(Individual, {});
  EXPECT_EQ(Current().Season.Id, 7);
}

TEST_F(SeasonServiceTest, TheNextSeasonComesWithItsDefinition) {
  const NextSeason next = Await(Seasons().GetNextSeasonInfoAsync(Individual, {})).Value();
  EXPECT_EQ(next.Id, 11);
  EXPECT_EQ(next.TimeToStart, 900000s);
  EXPECT_EQ(next.Periods.at(0).EndDate - next.StartDate, 1h);
  // The first request finds the next season and this second one fetches its periods by id. If the
  // second fails, as below, the whole call fails instead of giving a season without periods.
  const server::Request request = TakeRequests().at(1);
  EXPECT_EQ(request.Target, "/Config/GetSeason?tag_game_id=game&tag_season_id=11");
  EXPECT_EQ(request.Body, R"({"sid":11})");

  EXPECT_EQ(Code(Seasons().GetNextSeasonInfoAsync(Team, {})), 2);
  Break("/Config/GetSeason", "503");
  EXPECT_EQ(Cause(Seasons().GetNextSeasonInfoAsync(Individual, {})), "Could not get next season info");
  // An unknown type throws from the call itself, before there is a task to await.
  EXPECT_THROW(std::ignore = Seasons().GetNextSeasonInfoAsync(LeaderboardType{3}, {}), std::out_of_range);
}

TEST_F(SeasonServiceTest, ALockedFeatureSendsNothingAndLeavesTheOtherAlone) {
  const auto locked = [] { return CompletedTask(false); };
  Launch();
  Get<LeaderboardDelegateManager>().GetLeaderboardUserEligibilityFunc = locked;
  EXPECT_THAT(
      (std::vector{Code(Seasons().GetCurrentSeasonInfoAsync(Individual, {})),
                   Code(Seasons().GetNextSeasonInfoAsync(Individual, {})),
                   Code(Tournament().IncreaseScoreAsync(1, {})), Code(Tournament().GetUserStatusAsync(7, {})),
                   Code(Tournament().GetLastPeriodResultAsync(7, {})),
                   Code(Tournament().SetResultDisplayedAsync(7, {})),
                   Code(Tournament().GetCurrentGroupUserInfoAsync({}))}),
      Each(997));
  EXPECT_THAT(TakePaths(), IsEmpty());
  // Asking by season id names no type, so the lock does not apply to it.
  EXPECT_EQ(Code(Seasons().GetSeasonInfoAsync(7, {})), 0);
  EXPECT_EQ(Current(Team).Season.Id, 31);

  // A new launch takes away the first lock, as the individual read at the end shows, so only the
  // team feature is locked from here on.
  Launch();
  TakeRequests();
  Get<TeamDelegateManager>().GetTeamUserEligibilityFunc = locked;
  EXPECT_THAT(
      (std::vector{
          Code(Seasons().GetCurrentSeasonInfoAsync(Team, {})),
          Code(Seasons().GetNextSeasonInfoAsync(Team, {})), Code(League().IncreaseTeamScoreAsync(1, 40, {})),
          Code(League().GetTeamStatusAsync(31, {})), Code(League().GetLastPeriodTeamResultAsync(31, {})),
          Code(League().SetTeamResultDisplayedAsync(31, {}))}),
      Each(997));
  EXPECT_THAT(TakePaths(), IsEmpty());
  EXPECT_EQ(Current().Season.Id, 7);
}

}  // namespace

}  // namespace lorvane::backend
