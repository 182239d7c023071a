/*
 * Tests the tournament and league rules of the server through TestService, which takes JSON
 * requests and has a clock that moves only when told to. Most tests follow one path: players log
 * in and score, the period ends, the results are computed, and each player marks the result as
 * displayed. The numbers compared are the status codes and flags of the answers, so each test also
 * fixes what clients get to see. The calendar is checked on its own, day by day.
 */
#include <gtest/gtest.h>

#include "server/leaderboards/standings.h"
#include "support/server/test_service.h"

namespace lorvane::server {
namespace {

constexpr std::int64_t Day = 24 * 60 * 60;

class ServerTournament : public testing::Test {
 protected:
  // The body is a copy, so the season can be added without touching the caller's list.
  Json Post(const TestService::Player& player, const std::string& operation, Json::Object body = {}) {
    body.emplace_back("sid", TestService::TournamentSeason);
    return service_.Post(player, "/Leaderboard/" + operation, body);
  }
  // Returned as text, so that a test compares the whole answer, with no field missing or added.
  std::string Score(const TestService::Player& player, int score) {
    return Post(player, "AddScore", {{"s", score}}).Dump();
  }
  // 0 is a real answer here, so a missing field reads as -1 and cannot pass for it.
  int Flags(const TestService::Player& player) { return Post(player, "GetUserStatus")["us"].Or(-1); }
  int Mark(const TestService::Player& player) { return Post(player, "SetResultDisplayed")["s"].Or(0); }

  // Must stand before the players, who log in through it.
  TestService service_;
  TestService::Player ada_ = service_.LogIn("ada");
  TestService::Player bo_ = service_.LogIn("bo");
};

TEST(ServerCalendar, SeasonsFollowEachOtherAndTournamentsFillTheWeekends) {
  const Calendar calendar;
  // Noon is far from midnight, so a shift of some hours to universal time does not change the day.
  for (DateTime day{2026, 1, 1, 12, 0, 0}; day < DateTime{2027, 2, 1}; day += std::chrono::days(1)) {
    const std::int64_t now = ToUniversalTime(day).UnixSeconds();
    const auto running = calendar.Running(LeaderboardType::Individual, now);
    ASSERT_EQ(running.size(), 1U);
    // The next season starts at the very second the running one ends, so no moment belongs to both
    // or to neither.
    EXPECT_EQ(calendar.Coming(LeaderboardType::Individual, now).at(0).Start, running[0].End);
    EXPECT_EQ(calendar.Find(running[0].Id)->Start, running[0].Start);

    // The first of January 1970 was a Thursday.
    const std::int64_t sinceThursday = day.UnixSeconds() / Day % 7;
    EXPECT_EQ(running[0].PeriodAt(now) != nullptr, sinceThursday >= 1 && sinceThursday <= 3);
  }
}

TEST_F(ServerTournament, RunsFromFirstScoreToAResultPaidOnce) {
  // Before the first score the player has no group, no flags and nothing to mark.
  EXPECT_EQ(Post(ada_, "GetCurrentGroup")["s"].Or(0), 7);
  EXPECT_EQ(Flags(ada_), 0);
  EXPECT_EQ(Mark(ada_), 3);

  // The first score puts the player into a group and answers 2; later ones answer 1 with the new
  // total, here 1 + 2 = 3.
  EXPECT_EQ(Score(ada_, 1), R"({"ss":2,"ns":1.0})");
  EXPECT_EQ(Score(ada_, 2), R"({"ss":1,"ns":3.0})");
  Score(bo_, 5);
  EXPECT_EQ(Post(ada_, "GetCurrentGroup")["gs"].Size(), 2U);
  EXPECT_EQ(Flags(ada_), 2);

  service_.EndPeriod(LeaderboardType::Individual);
  // Between the end of the period and the result there is a time of computing with a flag of its
  // own, and scores sent then are refused and not added.
  EXPECT_EQ(Flags(ada_), 8);
  EXPECT_EQ(Score(ada_, 1), R"({"ss":4,"ns":0.0})");

  service_.AdvanceClock(ComputingSeconds);
  EXPECT_EQ(Flags(ada_), 4);
  // The first mark clears the result and the second finds it already done. Bo's flag stays, as
  // marks are kept per player.
  EXPECT_EQ(Mark(ada_), 1);
  EXPECT_EQ(Mark(ada_), 2);
  EXPECT_EQ(Flags(ada_), 0);
  EXPECT_EQ(Flags(bo_), 4);

  const Json ranking = Post(ada_, "GetLastPeriodResult")["sc"];
  // Bo leads with 5 against 3. The reward is JSON inside a string, so it is compared as text.
  EXPECT_EQ(ranking[0]["uid"].Text(), bo_.Id);
  EXPECT_EQ(ranking[0]["rw"].Text(), R"({"c":400,"e":20})");
  EXPECT_EQ(ranking[1]["rk"].Or(0), 2);
}

TEST_F(ServerTournament, SeveralPendingResultsComeOldestFirst) {
  for (int week = 0; week < 2; ++week) {
    Score(ada_, 1);
    service_.AdvanceClock(7 * Day);
  }
  // Asked without a season, and listed once for each pending period, so the same season appears
  // twice.
  EXPECT_EQ(service_.Post(ada_, "/Leaderboard/GetUserStatus")["prs"].Dump(), "[2026031,2026031]");
  EXPECT_EQ(Post(ada_, "GetLastPeriodResult")["pid"].Or(0), 202603061);
  // Marking takes away only the oldest result, after which the next one moves up.
  EXPECT_EQ(Mark(ada_), 1);
  EXPECT_EQ(Post(ada_, "GetLastPeriodResult")["pid"].Or(0), 202603131);
}

TEST_F(ServerTournament, AFullGroupOpensTheNext) {
  // Fills one group to the last place, so ada, who scores next, starts alone in a new one.
  for (int i = 0; i < GroupSize; ++i) Score(service_.LogIn(std::to_string(i)), 1);
  Score(ada_, 1);
  EXPECT_EQ(Post(ada_, "GetCurrentGroup")["gs"].Size(), 1U);
}

TEST_F(ServerTournament, RefusesScoresThatHaveNoPlace) {
  const auto statusFor = [&](int season) {
    return service_.Post(ada_, "/Leaderboard/AddScore", {{"sid", season}, {"s", 1}})["ss"].Or(0);
  };
  // An unknown season and one of the league get the same answer: neither is a tournament here. A
  // season still to come and one gone by each have their own.
  EXPECT_EQ(statusFor(7), 3);
  EXPECT_EQ(statusFor(TestService::LeagueSeason), 3);
  EXPECT_EQ(statusFor(2026041), 4);
  EXPECT_EQ(statusFor(2026021), 5);
  // A negative score is turned away as a bad request, so the code is in "s" and not in "ss".
  EXPECT_EQ(service_.Send(ada_, "/Leaderboard/AddScore", R"({"sid":2026031,"s":-1})")["s"].Or(0), 6);
}

TEST_F(ServerTournament, DescribesPastRunningAndComingSeasons) {
  for (const auto& [season, running] : {std::pair{2026021, false}, {2026031, true}, {2026041, false}}) {
    const Json answer = service_.Post({}, "/Config/GetSeason", {{"sid", season}});
    EXPECT_EQ(answer["id"].Or(0), season);
    // The fallback is the opposite of what is expected, so a missing field fails for either value.
    EXPECT_EQ(answer["ia"].Or(!running), running) << season;
    EXPECT_LT(answer["st"].Or(0), answer["et"].Or(0));
    EXPECT_GT(answer["p"].Size(), 0U) << season;
  }
  EXPECT_EQ(service_.Send({}, "/Config/GetSeason", R"({"gid":"game","sid":7})")["s"].Or(0), 5);
}

TEST_F(ServerTournament, SeededSeasonsReplaceTheRollingOnesAndCountDown) {
  // The times are seconds relative to the moment of seeding, so -60 is a season that already runs.
  service_.Seed(JsonReader::Parse(R"({"seasons": [
      {"id": 7, "type": "individual", "start": -60, "end": 9000, "periods": [
        {"id": 1, "start": -60, "end": 3600, "reward": 1}, {"id": 2, "start": 4000, "end": 5000}]}]})",
                                  "seed"));
  service_.AdvanceClock(120);

  const Json seasons = service_.Post({}, "/Config/GetActiveSeasons", {{"lt", 1}})["cs"];
  ASSERT_EQ(seasons.Size(), 1U);
  // 120 seconds have passed: 3600 - 120 = 3480 are left of the first period, and the second starts
  // in 4000 - 120 = 3880 and lasts 5000 - 4000 = 1000.
  EXPECT_EQ(seasons[0]["cp"]["rs"].Or(0), 3480);
  EXPECT_EQ(seasons[0]["np"].Dump(), R"([{"id":2,"lk":"","tts":3880,"d":1000,"rid":0}])");
  // The seed has no league season, and none of the built-in ones fills the gap.
  EXPECT_EQ(service_.Post({}, "/Config/GetActiveSeasons", {{"lt", 2}})["s"].Or(0), 3);
}

TEST(ServerLeague, PointsAddUpAndEachMemberOfTheTimeIsPaidOnce) {
  TestService service;
  const auto ada = service.LogIn("ada");
  const auto bo = service.LogIn("bo");
  const auto late = service.LogIn("late");
  const std::string team = service.CreateTeam(ada, "Foxes");
  // Sends the same fields to every operation, though not all of them need each one.
  const auto post = [&](const TestService::Player& player, const std::string& operation) {
    return service.Post(player, "/TeamLeaderboard/" + operation,
                        {{"sid", TestService::LeagueSeason}, {"tid", team}, {"s", 1}, {"ul", 77}});
  };
  const auto join = [&](const TestService::Player& player) {
    service.Post(player, "/TeamMember/JoinTeam", {{"tid", team}, {"ul", 60}});
  };

  // Knowing the team's id is not enough: bo has to be a member before scoring for it.
  EXPECT_EQ(post(bo, "AddTeamScore")["ss"].Or(0), 7);
  join(bo);
  EXPECT_EQ(post(ada, "AddTeamScore").Dump(), R"({"ss":2,"ns":1.0,"nus":1.0})");
  // The team already has its group, so the code is 1. The team's total is 2 while bo's own share
  // is 1.
  EXPECT_EQ(post(bo, "AddTeamScore").Dump(), R"({"ss":1,"ns":2.0,"nus":1.0})");
  EXPECT_EQ(post(bo, "GetTeamStatus").Dump(), R"({"ts":2,"prs":[],"s":2.0,"us":1.0,"pr":[],"uss":1})");
  // Joining sent 60 and scoring sent 77, so a score also updates this value.
  EXPECT_EQ(service.Post(ada, "/Team/GetCurrentTeamMembers")["m"][1]["l"].Or(0), 77);
  EXPECT_EQ(post(late, "GetCurrentGroup")["ms"].Size(), 0U);
  const Json group = post(ada, "GetCurrentGroup");
  ASSERT_EQ(group["ms"].Size(), 2U);
  for (const Json& member : group["ms"].Items()) EXPECT_EQ(member["st"].Or(0), 1) << member.Dump();
  // The status is also asked without a season.
  EXPECT_EQ(service.Post(bo, "/TeamLeaderboard/GetTeamStatus", {{"tid", team}})["ts"].Or(0), 2);
  EXPECT_EQ(post(ada, "GetTopLeaderboard")["ts"][0]["s"].Or(0.0), 2);

  service.EndPeriod(LeaderboardType::Team);
  service.AdvanceClock(ComputingSeconds);
  // Late joins after the period is over, so the result still has two members and there is nothing
  // for late to mark.
  join(late);
  EXPECT_EQ(post(ada, "GetLastPeriodResult")["ms"].Size(), 2U);
  EXPECT_EQ(post(ada, "SetResultDisplayed")["s"].Or(0), 1);
  EXPECT_EQ(post(ada, "SetResultDisplayed")["s"].Or(0), 2);
  EXPECT_EQ(post(bo, "SetResultDisplayed")["s"].Or(0), 1);
  EXPECT_EQ(post(late, "SetResultDisplayed")["s"].Or(0), 3);
}

}  // namespace
}  // namespace lorvane::server
