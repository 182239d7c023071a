/*
 * Runs LeaderboardLoader against one in-memory object that stands in for four backend services at
 * once. A test edits the Status or Season of that object and calls Load, which passes the answer
 * of LoadStatus on to LoadInfo. It then checks the returned info and the season ids collected in
 * Dropped, which show what the loader marked as displayed on the way. Calls the loader has no
 * reason to make throw, so a needless request fails the test.
 */
#include "screens/tournament/state/leaderboard_loader.h"

#include "backend/user/user_service.h"
#include "contracts/events/actual_event.h"
#include "engine/core/clock.h"
#include "engine/core/container.h"
#include "support/engine/loop_test.h"

namespace lorvane::screens {
namespace {

using namespace testing;
using namespace backend;

// The player is "me", second of two in every result.
struct FakeServer final : IUserService,
                          IIndividualLeaderboardService,
                          ILeaderboardConfigurationService,
                          contracts::IActualEvent {
  Task<TextResult> GetUserIdAsync(CancellationToken) override { co_return Success(std::string("me")); }
  Task<ServiceResult<GetUserStatusResponse>> GetUserStatusAsync(std::optional<int>,
                                                                CancellationToken) override {
    co_return Success(Status);
  }
  Task<ServiceResult<GetCurrentSeasonInfoResult, GetCurrentSeasonInfoError>> GetCurrentSeasonInfoAsync(
      LeaderboardType, CancellationToken) override {
    co_return Success(Season);
  }
  Task<ServiceResult<GetSeasonResponse>> GetSeasonInfoAsync(int seasonId, CancellationToken) override {
    co_return Success(GetSeasonResponse{.Id = seasonId});
  }
  Task<ServiceResult<GetLastPeriodResultResponse>> GetLastPeriodResultAsync(int, CancellationToken) override {
    // Both entries have rank 1, so the place of "me" in the list, 2, differs from its rank and a
    // mix-up of the two shows.
    co_return Success(GetLastPeriodResultResponse{{}, {{.Id = "rival", .Rank = 1}, {.Id = "me", .Rank = 1}}});
  }
  Task<ServiceResult<void, SetResultDisplayedError>> SetResultDisplayedAsync(int seasonId,
                                                                             CancellationToken) override {
    // Keeps the order of the calls as well as the ids, since the tests compare whole vectors.
    Dropped.push_back(seasonId);
    co_return Success();
  }
  ReadOnlyReactiveProperty<std::optional<contracts::EventData>> ActualEvent() const override {
    return ReactiveProperty<std::optional<contracts::EventData>>();
  }

  // Without co_return these bodies are plain functions, not coroutines, so they throw at the call
  // itself and not when the task is awaited.
  Task<TextResult> GetUserNameAsync(CancellationToken) override { Unexpected(); }
  Task<TextResult> GetProfilePictureIdAsync(CancellationToken) override { Unexpected(); }
  Task<ChangeResult> SetUserNameAsync(std::string, CancellationToken) override { Unexpected(); }
  Task<ChangeResult> SetUserPictureIdAsync(std::string, CancellationToken) override { Unexpected(); }
  Task<ServiceResult<AddScoreResponse>> IncreaseScoreAsync(double, CancellationToken) override {
    Unexpected();
  }
  Task<ServiceResult<CurrentGroupUserInfo, GetCurrentGroupUserInfoError>> GetCurrentGroupUserInfoAsync(
      CancellationToken) override {
    Unexpected();
  }
  Task<ServiceResult<NextSeason, GetNextSeasonInfoError>> GetNextSeasonInfoAsync(LeaderboardType,
                                                                                 CancellationToken) override {
    Unexpected();
  }
  [[noreturn]] static void Unexpected() { throw std::logic_error("Unexpected call"); }

  // Each pending season has its pair here, and the tests break that match on purpose. The 30
  // paired with season 3 is what the period ids 30 and 31 below are set against.
  GetUserStatusResponse Status{
      {.PendingResultSeasonIds = {1, 2, 3}, .PendingResults = {{1, 10}, {2, 20}, {3, 30}}},
      UserStatus::PreviousPeriodResultAvailable | UserStatus::AlreadyInGroupThisPeriod};
  GetCurrentSeasonInfoResult Season;
  std::vector<int> Dropped;
};

class LeaderboardLoaderTest : public LoopTest {
 protected:
  LeaderboardLoaderTest() {
    // Bound by reference, so what a test changes in Server after the container has started still
    // reaches the loader.
    services_.BindReference<IUserService, IIndividualLeaderboardService, ILeaderboardConfigurationService,
                            contracts::IActualEvent>(Server);
    services_.BindValue<IClock>(ManualClock());
    services_.Bind<LeaderboardLoader>();
    services_.Start();
  }

  LeaderboardInfo Load() {
    auto& loader = services_.Resolve<LeaderboardLoader>();
    // LoadInfo needs the status, so the order is fixed. An exception from either step leaves
    // through Load.
    return loader.LoadInfo(loader.LoadStatus({}).Result(), {}).Result();
  }

  // Declared before the container, so it is built first and destroyed last, and the bound
  // reference stays valid.
  FakeServer Server;

 private:
  Container services_;
};

// Only period 31 with 90min hides the result. The same period with 60min, the older period 30 and
// no period at all let it show.
TEST_F(LeaderboardLoaderTest, TheLatestResultIsShownUnlessThePlayerIsBusyInANewerGroup) {
  const struct {
    std::optional<CurrentPeriodInfo> Period;
    bool Shown;
  } cases[] = {
      {CurrentPeriodInfo{{.Id = 31}, 90min}, false},
      {CurrentPeriodInfo{{.Id = 31}, 60min}, true},
      {CurrentPeriodInfo{{.Id = 30}, 90min}, true},
      {std::nullopt, true},
  };
  for (const auto& [period, shown] : cases) {
    Server.Season.CurrentPeriod = period;
    // One fake serves all the cases, so the ids of the previous case must go first.
    Server.Dropped.clear();
    const LeaderboardInfo info = Load();
    EXPECT_EQ(info.State, shown ? LeaderboardState::HasResult : LeaderboardState::NotInEvent);
    // A shown result keeps season 3 pending and drops the two older ones; a hidden one drops all
    // three.
    EXPECT_EQ(Server.Dropped, (shown ? std::vector{1, 2} : std::vector{1, 2, 3}));
  }
}

TEST_F(LeaderboardLoaderTest, ThePlaceIsThatInTheListWhateverTheRank) {
  const LeaderboardInfo info = Load();
  EXPECT_EQ(info.SeasonId, 3);
  EXPECT_EQ(info.ResultInfo,
            (contracts::LeaderboardResultInfo{.NbUserInGroup = 2, .UserPosition = 2, .Rank = 1}));
}

TEST_F(LeaderboardLoaderTest, AStatusThatContradictsItselfDropsNothing) {
  // Season 3 is still listed as pending but has no pair any more, so looking it up fails.
  Server.Status.PendingResults.pop_back();
  EXPECT_THROW(Load(), std::out_of_range);
  // Now the flag promises a previous result while no season is listed, which is a different error.
  Server.Status.PendingResultSeasonIds.clear();
  EXPECT_THROW(Load(), std::runtime_error);
  // Both contradictions must be found before the first season is marked as displayed, since a
  // dropped result could not be shown later.
  EXPECT_THAT(Server.Dropped, IsEmpty());
}

}  // namespace

}  // namespace lorvane::screens
