/*
 * Drives the team controller against a league service and reads back the team state and score it
 * publishes. The tests feed it through a scene container that binds the profile, remote config,
 * service reports, won levels and active view. A won level raises the shown score at once, and the
 * service's answer then confirms or corrects it; refreshes, timers and reports move the state.
 * Starting a refresh or winning a level only sets work going, so a test must let time pass before
 * it reads the outcome, or read at once to see the state in between.
 */
#include "screens/teams/state/team_controller.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "contracts/level/level_streams.h"
#include "contracts/navigation/active_view.h"
#include "contracts/tournament/screen_signals.h"
#include "screens/teams/league/league_score.h"
#include "support/backend/leaderboard_test.h"
#include "support/data/puzzles.h"
#include "support/data/test_profile.h"
#include "support/foundation/fake_remote_config.h"

namespace lorvane::screens {
namespace {

using Reason = TeamController::RefreshReason;
using enum TeamLeaderboardState;

constexpr const char* CurrentTeamPath = "/Team/GetCurrentTeamInfo";
constexpr const char* StatusPath = "/TeamLeaderboard/GetTeamStatus";

// The service, but one of its calls breaks once: the first score increase throws, or the first team status
// holds neither a value nor an error.
class BrokenOnceLeaderboard final : public backend::ITeamLeaderboardService {
 public:
  using StatusAnswer = backend::ServiceResult<backend::GetTeamStatusResponse, backend::GetTeamStatusError>;
  enum class Breaks { Increase, Status };

  explicit BrokenOnceLeaderboard(backend::ITeamLeaderboardService& service, Breaks breaks = Breaks::Increase)
      : service_(service), breaks_(breaks) {}

  Task<backend::ServiceResult<backend::AddTeamScoreResponse, backend::IncreaseTeamScoreError>>
  IncreaseTeamScoreAsync(double amount, std::optional<std::int64_t> userLevel,
                         CancellationToken token) override {
    // Thrown by the call itself, before there is a task to await, so the controller has to guard
    // the call as well as the wait.
    if (BreaksNow(Breaks::Increase)) throw std::runtime_error("unreadable answer");
    return service_.IncreaseTeamScoreAsync(amount, userLevel, token);
  }
  Task<StatusAnswer> GetTeamStatusAsync(std::optional<int> seasonId, CancellationToken token) override {
    if (BreaksNow(Breaks::Status)) return Unreadable();
    return service_.GetTeamStatusAsync(seasonId, token);
  }
  Task<backend::ServiceResult<backend::GetLastPeriodTeamResultResponse,
                              backend::GetLastTeamPeriodTeamResultError>>
  GetLastPeriodTeamResultAsync(int seasonId, CancellationToken token) override {
    return service_.GetLastPeriodTeamResultAsync(seasonId, token);
  }
  Task<backend::ServiceResult<void, backend::SetResultDisplayedError>> SetTeamResultDisplayedAsync(
      int seasonId, CancellationToken token) override {
    return service_.SetTeamResultDisplayedAsync(seasonId, token);
  }

 private:
  // The flag is spent only when the chosen call comes: with Breaks::Status, a score increase
  // leaves it set for the status call. The exchange then gives true once and false from there on.
  bool BreaksNow(Breaks call) { return breaks_ == call && std::exchange(broken_, false); }
  // Being a coroutine, it delivers the empty answer through a task, as an ordinary answer would
  // come.
  static Task<StatusAnswer> Unreadable() { co_return StatusAnswer(); }

  // Not owned: the wrapped service has to outlive this object.
  backend::ITeamLeaderboardService& service_;
  Breaks breaks_;
  bool broken_ = true;
};

class TeamControllerTest : public backend::LeaderboardTest {
 protected:
  void SetUp() override {
    LeaderboardTest::SetUp();
    // The team exists before the controller starts, and the player leads it, so the first refresh
    // already finds a team.
    FoundTeam();
    Profile->TeamUnlocked.SetValue(true);
  }
  void TearDown() override {
    // The scene refers to this fixture's streams and to what the base class set up, so it has to
    // go before the base tears that down.
    scene_.reset();
    LeaderboardTest::TearDown();
  }

  // Without an argument the scene takes the league service from Root; with one, the binding here
  // comes before it. The service is bound by reference and stays the caller's.
  void Start(backend::ITeamLeaderboardService* league = nullptr) {
    scene_.emplace(Root.get());
    if (league) scene_->BindReference<backend::ITeamLeaderboardService>(*league);
    scene_->BindInstance(Profile.Shared());
    scene_->BindReference<IRemoteConfigStream>(RemoteConfig);
    scene_->BindReference<contracts::IServiceUpdateStream>(Reports);
    scene_->BindReference<contracts::ILevelCompleteStream>(levelCompleted_);
    scene_->BindReference<contracts::INavigationActiveView>(ActiveView);
    TeamControllerInstaller(*scene_);
    scene_->Start();
    // Lets the first refresh finish, so a test can read the state as soon as Start returns.
    Settle();
  }
  // Long enough for a whole refresh, and shorter than any timer.
  void Settle() { Advance(0.5s); }
  void Refresh(Reason reason = Reason::Debug) {
    // RefreshData only starts the work. Tests that look at the state in between call it directly
    // and settle later.
    Teams().RefreshData(reason);
    Settle();
  }
  // Does not settle, so the score can be read before the service has answered.
  void Win(data::GameSaveType slot = data::GameSaveType::HighestUnlockedMainLevel) {
    levelCompleted_.OnNext({MakeLevel({.SaveType = slot})});
  }

  TeamController& Teams() { return scene_->Resolve<TeamController>(); }
  TeamInfo Info() { return Teams().Info().Value(); }
  TeamLeaderboardState LeagueState() { return Info().LeagueInfo.State; }
  std::optional<TeamLeagueScoreInfo> Score() { return Teams().Score().Value(); }

  TestProfile Profile;
  FakeRemoteConfigStream RemoteConfig;
  contracts::ServiceUpdateStream Reports;
  contracts::NavigationActiveView ActiveView;

 private:
  contracts::LevelCompleteStream levelCompleted_;
  std::optional<Container> scene_;
};

TEST_F(TeamControllerTest, TeamsUnlockAtTheRemoteLevelAndForGood) {
  // Undoes the unlocking in SetUp. While teams are locked, a refresh must not even ask the service
  // for the team.
  Profile->TeamUnlocked.SetValue(false);
  Start();
  Refresh();
  EXPECT_EQ(Info().State, TeamState::None);
  EXPECT_THAT(TakeBodies(CurrentTeamPath), testing::IsEmpty());

  RemoteConfig.Set(TeamController::FirstLevelForTeamEvent, 0);
  Settle();
  EXPECT_TRUE(Info().IsInATeam());
  EXPECT_TRUE(Teams().IsLeader());

  // The unlocking is kept in the profile, so a higher remote level afterwards does not take teams
  // away again.
  RemoteConfig.Set(TeamController::FirstLevelForTeamEvent, 500);
  EXPECT_TRUE(Profile->TeamUnlocked.Value());
}

TEST_F(TeamControllerTest, APeriodRunsFromTheFirstPointToItsResultAndOnlyMovesOnAtHome) {
  Start();
  ASSERT_EQ(LeagueState(), ActiveButNotRegistered);

  Win();
  // The point shows before the service knows of it. The last flag is still false here and turns
  // true with the answer.
  EXPECT_EQ(Score(), (TeamLeagueScoreInfo{1, true, false}));
  Settle();
  EXPECT_EQ(Score(), (TeamLeagueScoreInfo{1, true, true}));
  ASSERT_EQ(LeagueState(), Active);

  EndPeriods();
  // Read without settling first: the controller waits for the result at once and has it only after
  // the service answers.
  Teams().RefreshData(Reason::CurrentPeriodTimeout);
  EXPECT_EQ(LeagueState(), WaitForResult);
  Settle();
  ASSERT_EQ(LeagueState(), HasResult);
  const TeamLeagueResultInfo result = Info().LeagueInfo.ResultInfo.value();
  EXPECT_EQ(result.TeamPosition, 1);
  EXPECT_EQ(result.MemberScoreStatus, backend::MemberScoreStatus::Allowed);
  EXPECT_GT(result.Reward.CoinsCurrency, 0);
  EXPECT_EQ(Score(), std::nullopt);

  // The service is told first that the result was seen, and then the controller. Neither a retry
  // nor a service error may move the league on while the player is elsewhere.
  ASSERT_EQ(Code(League().SetTeamResultDisplayedAsync(Info().LeagueInfo.SeasonId, {})), 0);
  Refresh(Reason::ResultDisplayed);
  Refresh(Reason::Retry);
  Reports.OnNext(contracts::ServiceUpdateReason::ServiceError);
  EXPECT_EQ(LeagueState(), ResultDisplayed);

  // Reaching home is what lets the next refresh replace the displayed result. The team itself
  // stays.
  ActiveView.SetActiveView(contracts::ViewEntityId::Home);
  Settle();
  EXPECT_TRUE(Info().IsInATeam());
  EXPECT_EQ(LeagueState(), Unknown);
}

// By the wall clock: the machine may have slept through it.
TEST_F(TeamControllerTest, ThePeriodsEndIsNoticedAndItsResultAskedForEveryTwoSeconds) {
  Start();
  Win();
  Settle();
  ASSERT_EQ(LeagueState(), Active);
  // Status 8 means waiting for a result. It is set while the controller is already Active, so the
  // state holds until the controller itself notices the end and asks again.
  Answer(StatusPath, R"({"ts": 8})");
  // The clock jumps to 59 minutes, still inside the hour. The next skip brings it to 61, and a
  // second of running time is enough for the end to be noticed.
  Skip(1h - 1min);
  Advance(2s);
  EXPECT_EQ(LeagueState(), Active);

  Skip(2min);
  Advance(1.1s);
  ASSERT_EQ(LeagueState(), WaitForResult);
  TakeRequests();
  // Seven seconds hold three polls at two-second spacing. The earlier requests were dropped just
  // before, so only these count.
  Advance(7s);
  EXPECT_THAT(TakeBodies(StatusPath), testing::SizeIs(3));
  EXPECT_EQ(LeagueState(), WaitForResult);
  // With the fixed answer gone, the service's real one comes with the next poll, which is due
  // within 3 seconds.
  StopAnswering(StatusPath);
  EXPECT_TRUE(StepUntil([&] { return LeagueState() == HasResult; }, 3s));
}

TEST_F(TeamControllerTest, OnlyAPlayerListedAsAllowedInTheResultHasAShare) {
  Start();
  const std::string team = Info().TeamId();
  // Status 4 leads to a second call for the result itself, whose answer the loop below replaces
  // each time.
  Answer(StatusPath, R"({"ts": 4, "prs": [31]})");
  using enum backend::MemberScoreStatus;
  // The player is listed with status 1, then with status 2, then not at all. Only the first gives
  // a share.
  for (const auto& [members, status] : {std::pair{fmt::format(R"([{{"uid": "{}", "st": 1}}])", Me), Allowed},
                                        {fmt::format(R"([{{"uid": "{}", "st": 2}}])", Me), NotAllowed},
                                        {std::string(R"([{"uid": "someone", "st": 1}])"), NotAllowed}}) {
    Answer(
        "/TeamLeaderboard/GetLastPeriodResult",
        fmt::format(
            R"({{"ts": [{{"uid": "other", "rk": 1, "s": 9}}, {{"uid": "{}", "rk": 2, "s": 5}}], "ms": {}}})",
            team, members));
    Refresh();
    ASSERT_EQ(LeagueState(), HasResult) << members;
    EXPECT_EQ(Info().LeagueInfo.ResultInfo->MemberScoreStatus, status) << members;
    // The position comes from the rank of the player's own team, not from the first row.
    EXPECT_EQ(Info().LeagueInfo.ResultInfo->TeamPosition, 2);
  }
}

TEST_F(TeamControllerTest, RetriesSlowDownUntilTheServiceIsBack) {
  Start();
  Break(CurrentTeamPath, "503");
  Reports.OnNext(contracts::ServiceUpdateReason::ServerMaintenance);
  // The delay doubles from 2 to 64 seconds and then stays there, which the repeated last value
  // checks.
  for (const Seconds delay : {2s, 4s, 8s, 16s, 32s, 64s, 64s}) {
    int writes = 0;
    // Subscribing delivers the current value at once. Skip(1) drops it, so only writes made by a
    // retry are counted.
    const Subscription counting = Teams().Info().Skip(1).Subscribe([&] { ++writes; });
    Advance(delay - 0.1s);
    EXPECT_EQ(writes, 0) << delay.count();
    ASSERT_TRUE(StepUntil([&] { return writes > 0; }, 1s)) << delay.count();
    EXPECT_EQ(Info().State, TeamState::ServerMaintenance);
  }

  Break(CurrentTeamPath, "");
  // The limit has to cover one full wait of 64 seconds, since the retry already scheduled is not
  // brought forward.
  ASSERT_TRUE(StepUntil([&] { return Info().IsInATeam(); }, 65s));
  Reports.OnNext(contracts::ServiceUpdateReason::ServiceError);
  // After a success the delay starts over: 3 seconds are enough for a wait of 2, but not for one
  // of 64.
  EXPECT_TRUE(StepUntil([&] { return Info().IsInATeam(); }, 3s));
  Log.TakeErrors();
}

TEST_F(TeamControllerTest, AnOvertakenPointIsCancelledButStillArrivesAndAFailedOneIsTakenBack) {
  Start();
  // A daily level gives no league point, so nothing is sent for it.
  Win(data::GameSaveType::DailyLevelSave);
  Settle();
  EXPECT_THAT(TakeBodies(AddTeamScorePath), testing::IsEmpty());
  Win(data::GameSaveType::ExpertMainLevel);
  EXPECT_EQ(Score(), (TeamLeagueScoreInfo{1, true, false}));
  // The first increase gives way: its point is taken back from the screen, and the second shows on the score
  // the first started from.
  Win();
  EXPECT_EQ(Score(), (TeamLeagueScoreInfo{1, true, false}));
  Settle();
  // Giving way stops the first increase only on this side. Both requests reached the service, so
  // the refresh shows 2 where the screen showed 1.
  EXPECT_THAT(TakeBodies(AddTeamScorePath), testing::SizeIs(2));
  Refresh();
  EXPECT_EQ(Score(), (TeamLeagueScoreInfo{2, true, true}));

  Break(AddTeamScorePath, "503");
  Win();
  // The point shows as 3 until the 503 arrives. Then the score falls back to 2, and the failure
  // also sets the team's state.
  EXPECT_EQ(Score().value().Score, 3);
  Settle();
  EXPECT_EQ(Score(), (TeamLeagueScoreInfo{2, true, false}));
  EXPECT_EQ(Info().State, TeamState::ServerMaintenance);
}

TEST_F(TeamControllerTest, AThrowingIncreaseIsLoggedAndLaterPointsAndReportsStillCount) {
  BrokenOnceLeaderboard league(League());
  Start(&league);
  Win();
  Settle();
  // The exception ends in the log and does not escape the stream that reported the won level.
  EXPECT_THAT(Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("unreadable answer")));
  // The refresh that follows the first point puts the service's word back.
  EXPECT_EQ(Score(), (TeamLeagueScoreInfo{0, true, true}));

  // The wrapper has used up its one break, so this point reaches the service and is the first it
  // counts.
  Win();
  Settle();
  EXPECT_EQ(Score(), (TeamLeagueScoreInfo{1, true, true}));
  // Read without settling: the report changes the state directly, which shows that its
  // subscription outlived the exception.
  Reports.OnNext(contracts::ServiceUpdateReason::ServerMaintenance);
  EXPECT_EQ(Info().State, TeamState::ServerMaintenance);
}

TEST_F(TeamControllerTest, AnUnreadableAnswerIsAnInnerErrorThatNamesItsCall) {
  BrokenOnceLeaderboard league(League(), BrokenOnceLeaderboard::Breaks::Status);
  Start(&league);
  EXPECT_EQ(Info().State, TeamState::InnerError);
  EXPECT_THAT(Log.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Cannot read SafeGetTeamStatusAsync response")));
}

TEST_F(TeamControllerTest, ThePollSurvivesAStrayResultAndEndsWithTheTeam) {
  Answer(StatusPath, R"({"ts": 8})");
  Start();
  ASSERT_EQ(LeagueState(), WaitForResult);

  // No result is on display, so this refresh is logged and skipped. The poll must go on
  // regardless, and one request follows within two seconds.
  Teams().RefreshData(Reason::ResultDisplayed);
  EXPECT_THAT(Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("skip refresh")));
  TakeRequests();
  Advance(2s);
  EXPECT_THAT(TakeBodies(StatusPath), testing::SizeIs(1));

  // The player leaves at the service first, and then the controller is told. Five seconds would
  // hold two more polls, yet no request of any kind may go out.
  ASSERT_EQ(Code(Get<backend::ITeamService>().QuitTeamAsync({})), 0);
  Teams().QuitTeam();
  Settle();
  TakeRequests();
  Advance(5s);
  EXPECT_THAT(TakePaths(), testing::IsEmpty());
}

TEST_F(TeamControllerTest, OldResultsAreMarkedSeenInANewGroupAndAMissingOneIsAnError) {
  // Each of the two entries in "prs" is marked as seen with a call of its own, while "us" becomes
  // the score of the period now running.
  Answer(StatusPath, R"({"ts": 6, "prs": [3, 4], "us": 9, "uss": 2})");
  Start();
  EXPECT_EQ(LeagueState(), Active);
  EXPECT_EQ(Score(), (TeamLeagueScoreInfo{9, false, true}));
  EXPECT_THAT(TakeBodies("/TeamLeaderboard/SetResultDisplayed"), testing::SizeIs(2));

  // Status 4 announces a result, but the empty list names none to fetch, so the answer contradicts
  // itself.
  Answer(StatusPath, R"({"ts": 4, "prs": []})");
  Refresh();
  EXPECT_EQ(Info().State, TeamState::InnerError);
  EXPECT_THAT(Log.TakeErrors(), testing::SizeIs(1));
}

TEST(TeamLeagueInfoTest, ThePeriodEndsAtTheServicesDateOnlyIfTheClocksAgree) {
  const DateTime announced(2026, 3, 7, 12);
  backend::CurrentPeriodInfo period;
  period.RemainingTime = 1h;
  period.EndDate = std::chrono::sys_seconds(std::chrono::seconds(announced.UnixSeconds()));
  // The service announces 12:00:00 with one hour left. At 11:00:59 the announced date is kept; at
  // 11:01:00 the end is the local time plus the hour, 12:01:00; at 10:59:55 it is 11:59:55.
  for (const auto& [clockAhead, endShift] : {std::pair{59s, 0s}, {60s, 60s}, {-5s, -5s}}) {
    EXPECT_EQ(TeamLeagueInfo::Active(1, period, announced - 1h + clockAhead).CurrentPeriodEndPeriodDateTime,
              announced + endShift);
  }
}

TEST(WholePointsTest, AServiceScoreAlwaysGivesAnInt) {
  using Limits = std::numeric_limits<double>;
  // Fractions are cut towards zero, values outside the range stop at its ends, and NaN gives 0. A
  // plain cast of the last three would be undefined in C++.
  for (const auto& [score, points] : {std::pair{41.9, 41},
                                      {-2.5, -2},
                                      {1e12, std::numeric_limits<int>::max()},
                                      {-Limits::infinity(), std::numeric_limits<int>::min()},
                                      {Limits::quiet_NaN(), 0}}) {
    EXPECT_EQ(WholePoints(score), points) << score;
  }
}

TEST(MemberShareTest, TheRewardIsDividedAmongAllPlaces) {
  using Reward = contracts::LeaderboardReward;
  // Ten places give 400/10 = 40 and 20/10 = 2. Zero places must not divide by zero: the expected
  // 13 and 0 fit a division by 30, cut to whole numbers.
  EXPECT_EQ(MemberShare({400, 20}, 10), (Reward{40, 2}));
  EXPECT_EQ(MemberShare({400, 20}, 0), (Reward{13, 0}));
}

}  // namespace
}  // namespace lorvane::screens
