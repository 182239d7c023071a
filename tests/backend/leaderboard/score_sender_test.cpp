/*
 * Points that could not be delivered are written to disk and sent again later, and these tests
 * follow them through failures, logins, relaunches and cancellations. A failed submission leaves
 * one record for each season; a retry pass adds them up by season, sends the sums and removes what
 * was credited. Passes start after a login and then every half minute, or directly through Retry.
 * Records belong to a player and expire, individual and team points each in their own file with
 * their own age limit.
 */
#include "backend/leaderboard/score_sender.h"

#include <gmock/gmock.h>

#include "foundation/io/io_service.h"
#include "support/backend/leaderboard_test.h"

namespace lorvane::backend {

namespace {

using namespace testing;

class ScoreSenderTest : public LeaderboardTest {
 protected:
  // Points for both seasons that the server fails to take.
  void Lose(double points) {
    Break(AddScorePath, "503");
    EXPECT_EQ(Code(Tournament().IncreaseScoreAsync(points, {})), 998);
    // The server is mended and the failed requests are forgotten, so a test later sees only what
    // is sent again.
    Break(AddScorePath, "");
    TakeRequests();
  }

  Json::Array OnDisk(std::string_view file = "add-score-retry-info.json") {
    const auto text = Get<IIoService>().SafeReadText({Get<Endpoints>().CacheFile(file), Encryption::On});
    Json::Array records;
    // A file that is missing or can't be read counts as no records. Otherwise each item of "d"
    // wraps its record in "v".
    if (text.IsErr()) return records;
    const Json document = *Json::TryParse(text.Value());
    for (const Json& item : document["d"].Items()) records.push_back(item["v"]);
    return records;
  }

  std::vector<int> SeasonsOnDisk() {
    std::vector<int> ids;
    for (const Json& record : OnDisk()) ids.push_back(*record["sid"].As<int>());
    return ids;
  }

  Task<> Retry(CancellationToken token = {}) {
    // This runs the individual sender's pass directly, without waiting for a login or the timer;
    // the team sender is a separate instance.
    return Root->Resolve<ScoreSender>(IndividualScores).RetryFailedAddScores(token);
  }

  double ScoreIn(int seasonId) { return Await(Tournament().GetUserStatusAsync(seasonId, {})).Value().Score; }
};

TEST_F(ScoreSenderTest, LostPointsAreOnDiskAtOnceAndGoOutAsOneSumForEachSeason) {
  Lose(10);
  Lose(15.5);
  // Two losses for two seasons stay four separate records; adding up, 10 + 15.5 = 25.5, happens
  // only when they are sent.
  EXPECT_THAT(SeasonsOnDisk(), ElementsAre(7, 9, 7, 9));

  Advance(31s);
  EXPECT_THAT(TakeBodies(AddScorePath),
              ElementsAre(R"({"gid":"game","sid":7,"s":25.5})", R"({"gid":"game","sid":9,"s":25.5})"));
  EXPECT_THAT(OnDisk(), IsEmpty());
  EXPECT_EQ(ScoreIn(7), 25.5);
}

TEST_F(ScoreSenderTest, TheyOutliveTheGameAndWaitForTheirOwnPlayer) {
  Lose(10);
  Launch();
  PlayAs("somebody else");
  LogIn();
  Await(Retry());
  // A pass under another player neither sends nor deletes the records of the first.
  EXPECT_THAT(SeasonsOnDisk(), ElementsAre(7, 9));

  Launch();
  LogIn();
  StepFrames(5);
  EXPECT_EQ(ScoreIn(9), 10);
}

TEST_F(ScoreSenderTest, PointsWonWhileTheLoginFailsWaitForTheNextLoginOfTheirPlayer) {
  const std::string team = FoundTeam();
  Launch();
  Break(LoginPath, "503");
  EXPECT_EQ(Code(Tournament().IncreaseScoreAsync(10, {})), 999);
  EXPECT_EQ(Code(League().IncreaseTeamScoreAsync(2, 40, {})), 999);
  // Seasons can be read without a login, so the points are already split by season although no
  // user is known to the server yet.
  EXPECT_THAT(SeasonsOnDisk(), ElementsAre(7, 9));
  EXPECT_THAT(OnDisk("add-team-score-retry-info.json"), SizeIs(1));
  EXPECT_THAT(TakePaths(), Not(Contains(AddScorePath)));

  Break(LoginPath, "");
  Launch();
  PlayAs("somebody else");
  LogIn();
  StepFrames(5);
  Advance(31s);
  EXPECT_THAT(SeasonsOnDisk(), ElementsAre(7, 9));

  Launch();
  LogIn();
  StepFrames(5);
  // The team's points go out again without the level 40 they were won with.
  EXPECT_THAT(TakeBodies(AddTeamScorePath),
              ElementsAre(R"({"gid":"game","sid":31,"tid":")" + team + R"(","s":2.0})"));
  EXPECT_THAT(OnDisk(), IsEmpty());
  EXPECT_EQ(ScoreIn(9), 10);
}

TEST_F(ScoreSenderTest, ATeamPointWonWhileTheLoginFailsIsDroppedWhenThePlayerHasNoTeam) {
  Launch();
  Break(LoginPath, "503");
  // Without a login nobody can tell whether the player has a team. That is settled after the login
  // below, and the point is then dropped without a request.
  EXPECT_EQ(Code(League().IncreaseTeamScoreAsync(1, 40, {})), 999);
  Break(LoginPath, "");
  LogIn();
  StepFrames(5);
  EXPECT_THAT(OnDisk("add-team-score-retry-info.json"), IsEmpty());
  EXPECT_THAT(TakeBodies(AddTeamScorePath), IsEmpty());
}

TEST_F(ScoreSenderTest, EveryLoginSendsAgainButOnlyOnePassComesEveryHalfMinute) {
  Break(AddScorePath, "503");
  EXPECT_EQ(Code(Tournament().IncreaseScoreAsync(1, {})), 998);
  for (const char* player : {"somebody else", "device"}) {
    PlayAs(player);
    LogIn();
    StepFrames(5);
  }
  TakeRequests();
  Advance(60s);
  // In 60s there are two passes of two seasons each, so four requests. If each login had started a
  // timer of its own, there would be more.
  EXPECT_THAT(TakeBodies(AddScorePath), SizeIs(4));
}

TEST_F(ScoreSenderTest, TheNewestHundredRecordsAreKeptForThreeDays) {
  Lose(1000);
  Break(AddScorePath, "503");
  // Two records from Lose and 50 times two more make 102. The limit of 100 pushes out the oldest
  // two, so the first one left is worth 1, not 1000.
  for (int i = 0; i < 50; ++i) Await(Tournament().IncreaseScoreAsync(1, {}));
  const Json::Array records = OnDisk();
  ASSERT_EQ(records.size(), 100u);
  EXPECT_EQ(records.front()["s"].As<double>(), 1);

  const auto sentAfterLaunch = [&] {
    Launch();
    LogIn();
    Advance(31s);
    return TakeBodies(AddScorePath);
  };
  // Three days are 72h: at 71h the records are still tried, and 2h more takes them past the limit.
  // The server keeps failing, so the first attempt does not clear them itself.
  Skip(71h);
  EXPECT_THAT(sentAfterLaunch(), Not(IsEmpty()));
  Skip(2h);
  EXPECT_THAT(sentAfterLaunch(), IsEmpty());
}

TEST_F(ScoreSenderTest, ARefusalIsKeptOnceAndAnyOtherFailureForGood) {
  Break(AddScorePath, "envelope-4");
  // A refusal of the first submission still keeps the points; only a refusal during a retry, as at
  // the end, deletes them. Outages and unreadable answers don't count as refusals.
  EXPECT_EQ(Code(Tournament().IncreaseScoreAsync(1, {})), 999);
  for (const char* mode : {"500", "503", "nonsense"}) {
    Break(AddScorePath, mode);
    Await(Retry());
    EXPECT_THAT(SeasonsOnDisk(), ElementsAre(7, 9)) << mode;
  }
  Break(AddScorePath, "envelope-4");
  Await(Retry());
  EXPECT_THAT(OnDisk(), IsEmpty());
}

TEST_F(ScoreSenderTest, ACancelledSubmissionKeepsOnlyTheSeasonsThatItHadNotReached) {
  // Fetching the seasons beforehand lets the submission go straight to sending, so season 7 is
  // under way when it is cancelled.
  Await(Seasons().GetCurrentSeasonInfoAsync(LeaderboardType::Individual, {}));
  const CancellationSource screen;
  auto sending = Tournament().IncreaseScoreAsync(1, screen.Token());
  auto waiting = Tournament().IncreaseScoreAsync(2, screen.Token());
  // A pass that meets a running submission ends at once instead of queueing behind it.
  EXPECT_TRUE(Retry().IsDone());
  screen.Cancel();
  EXPECT_EQ(CodeOf(sending.Result()), 999);
  EXPECT_EQ(CodeOf(waiting.Result()), 999);
  // Season 7 may already have been credited, so keeping it could count it twice; 9 had not been
  // sent and stays. The second submission, still waiting, adds no records.
  EXPECT_THAT(SeasonsOnDisk(), ElementsAre(9));
}

TEST_F(ScoreSenderTest, EachSeasonLeavesTheDiskAsSoonAsItIsCredited) {
  Lose(10);
  auto pass = Retry();
  // This stops in the middle of the pass, when 7 is credited and 9 is not. Deleting only at the
  // end would let a crash here send 7 again.
  ASSERT_TRUE(StepUntil([&] { return OnDisk().size() < 2; }));
  EXPECT_THAT(SeasonsOnDisk(), ElementsAre(9));
}

TEST_F(ScoreSenderTest, QuittingDuringARetryGivesUpOnlyWhatIsUnderWay) {
  Lose(10);
  Launch();
  Break(AddScorePath, "silent");
  LogIn();
  // Launching again quits the game while the request for 7 hangs. Its outcome is unknown, so it is
  // given up, and 9 is kept for the next pass.
  Launch();
  EXPECT_THAT(SeasonsOnDisk(), ElementsAre(9));
}

TEST_F(ScoreSenderTest, ATeamsPointsGoOutWithoutTheLevelAndOnlyForHalfAnHour) {
  const std::string team = FoundTeam();
  Break(AddTeamScorePath, "500");
  Await(League().IncreaseTeamScoreAsync(4, 40, {}));
  Lose(10);
  Skip(20min);
  Await(League().IncreaseTeamScoreAsync(1.5, 41, {}));
  const Json record = OnDisk("add-team-score-retry-info.json").at(1);
  EXPECT_EQ(record.Dump(), R"({"id":")" + record["id"].Text() + R"(","gid":"game","tid":")" + team +
                               R"(","sid":31,"uid":")" + Me + R"(","s":1.5,"ul":"41"})");

  Break(AddTeamScorePath, "");
  // The first team record is now 20 + 11 = 31 minutes old and expires, while the second is only
  // 11. The individual points are as old as the first and are still credited.
  Skip(11min);
  Launch();
  TakeRequests();
  EXPECT_EQ(ScoreIn(7), 10);
  StepFrames(5);
  EXPECT_THAT(TakeBodies(AddTeamScorePath),
              ElementsAre(R"({"gid":"game","sid":31,"tid":")" + team + R"(","s":1.5})"));
}

}  // namespace

}  // namespace lorvane::backend
