/*
 * Scores, places and period results are driven through the tournament and league services against
 * a test server whose clock can be skipped. The two suite names stand for one fixture; they differ
 * only in the service they exercise. A score call first needs the login and the running seasons,
 * and league calls need a team too, so many tests check which of these steps stops a call and with
 * what code. TakeRequests and its relatives empty the record, so each check sees only what came
 * since the last one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/http/http_errors.h"
#include "backend/messaging/admin_messaging_service.h"
#include "backend/team/team_service.h"
#include "backend/user/authentication_network_service.h"
#include "backend/user/user_service.h"
#include "support/backend/leaderboard_test.h"

namespace lorvane::backend {

namespace {

using namespace testing;
using TournamentTest = LeaderboardTest;
using LeagueTest = LeaderboardTest;

TEST_F(TournamentTest, PointsGoToEveryRunningSeasonInOrder) {
  // One call fans out into one AddScore request for each running season, 7 and then 9.
  EXPECT_EQ(Await(Tournament().IncreaseScoreAsync(1.5, {})).Value().ScoreStatus, SetScoreStatus::NewGroup);
  const auto requests = TakeRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].Target, "/Leaderboard/AddScore?tag_game_id=game&tag_season_id=7");
  EXPECT_EQ(requests[1].Body, R"({"gid":"game","sid":7,"s":1.5})");
  EXPECT_EQ(requests[1].Header("Vantor-UserToken"), Get<AuthenticationNetworkService>().GetUserToken());
  EXPECT_EQ(requests[2].Body, R"({"gid":"game","sid":9,"s":1.5})");

  // The first call is left running on purpose. The second must wait its turn: its total is 1.5 + 2
  // + 3 = 6.5, and the seasons arrive as 7, 9, 7, 9 rather than interleaved.
  auto first = Tournament().IncreaseScoreAsync(2, {});
  EXPECT_EQ(Await(Tournament().IncreaseScoreAsync(3, {})).Value().NewScore, 6.5);
  EXPECT_THAT(TakeBodies(AddScorePath),
              ElementsAre(HasSubstr(":7,"), HasSubstr(":9,"), HasSubstr(":7,"), HasSubstr(":9,")));
}

// The features' own servers may well be up: a failed login is an error there, not maintenance.
TEST_F(LeagueTest, AFailedLoginIsAnErrorEvenWhenTheUserServiceIsUnavailable) {
  Launch();
  Break(LoginPath, "503");
  const auto season = Await(Seasons().GetCurrentSeasonInfoAsync(LeaderboardType::Team, {}));
  EXPECT_EQ(CodeOf(season), 999);
  // The original exception stays reachable inside the 999, while the user service itself reports
  // the same outage as 998.
  EXPECT_THROW(std::rethrow_exception(season.Error().InnerException), ServiceUnavailableException);
  EXPECT_EQ(Code(Get<ITeamService>().GetCurrentTeamIdAsync({})), 999);
  EXPECT_EQ(Code(Get<IAdminMessagingService>().GetMessagesAsync({})), 999);
  EXPECT_EQ(Code(Get<IUserService>().GetUserIdAsync({})), 998);
}

TEST_F(TournamentTest, PointsThatCannotCountAreNotKept) {
  Answer(AddScorePath, R"({"ss":5})");
  EXPECT_EQ(Cause(Tournament().IncreaseScoreAsync(1, {})), "Score was not updated for individual season 7");
  // The requests so far are dropped, so the last check covers only the three calls that follow.
  TakeRequests();

  EXPECT_EQ(Code(Tournament().IncreaseScoreAsync(-1, {})), 999);
  // First the periods end while the season is still there, then 30 days later the season is gone
  // as well; both refuse the points.
  EndPeriods();
  EXPECT_EQ(Code(Tournament().IncreaseScoreAsync(1, {})), 999);
  Skip(std::chrono::days(30));
  EXPECT_THAT(Cause(Tournament().IncreaseScoreAsync(1, {})),
              StartsWith("Could not get all seasons, Error: NoActiveSeason (3)"));
  // Unsent points go out again every half minute, so 31s would reveal any that had been kept.
  Advance(31s);
  EXPECT_THAT(TakeBodies(AddScorePath), IsEmpty());
}

TEST_F(TournamentTest, APlayerTakesAPlaceAndSeesTheResultOnce) {
  Seed(R"({"players": [{"id": "a", "score": 150}, {"id": "b", "score": 100}]})");
  EXPECT_EQ(Code(Tournament().GetCurrentGroupUserInfoAsync({})), 7);
  // The pause makes our 100 later than b's. A tie goes to whoever played last, so we stand behind
  // a's 150 but ahead of b, at rank 2 instead of 3.
  Skip(10s);
  Await(Tournament().IncreaseScoreAsync(100, {}));
  const auto place = Await(Tournament().GetCurrentGroupUserInfoAsync({})).Value();
  EXPECT_EQ(std::pair(place.Rank, place.Score), std::pair(2, 100.0));
  EXPECT_EQ(Await(Tournament().GetUserStatusAsync({}, {})).Value().UserStatus,
            UserStatus::AlreadyInGroupThisPeriod);
  // With no season given, the status request uses the current one, 7. Once no season is active,
  // the body below carries no season at all.
  EXPECT_THAT(TakeBodies("/Leaderboard/GetUserStatus"), ElementsAre(R"({"gid":"game","sid":7})"));
  EXPECT_EQ(Await(Tournament().GetLastPeriodResultAsync(7, {})).Value().Status,
            PeriodResultStatus::NoResultToDisplay);
  // While the period still runs there is no result to mark, which is code 3.
  EXPECT_EQ(Code(Tournament().SetResultDisplayedAsync(7, {})), 3);

  EndPeriods();
  // The same question has three refusals: 7 before the first score, 8 when no period runs, and 2
  // when no season does.
  EXPECT_EQ(Code(Tournament().GetCurrentGroupUserInfoAsync({})), 8);
  Skip(std::chrono::days(30));
  EXPECT_EQ(Code(Tournament().GetCurrentGroupUserInfoAsync({})), 2);
  const auto status = Await(Tournament().GetUserStatusAsync({}, {})).Value();
  EXPECT_EQ(TakeRequests().back().Body, R"({"gid":"game"})");
  EXPECT_EQ(status.UserStatus, UserStatus::PreviousPeriodResultAvailable);
  EXPECT_THAT(status.PendingResultSeasonIds, UnorderedElementsAre(7, 9));

  // The scores come in rank order, so index 1 is our second place.
  const RankedScore own = Await(Tournament().GetLastPeriodResultAsync(7, {})).Value().Scores.at(1);
  EXPECT_EQ(std::tie(own.Id, own.Rank, own.Reward), std::tuple(Me, 2, R"({"c":300,"e":16})"));
  EXPECT_EQ(Code(Tournament().SetResultDisplayedAsync(7, {})), 0);
  // Marking works once; a repeat is told apart by code 2.
  EXPECT_EQ(Code(Tournament().SetResultDisplayedAsync(7, {})), 2);
}

TEST_F(TournamentTest, AnAnswerThatMakesNoSenseIsNamed) {
  Answer("/Leaderboard/SetResultDisplayed", R"({"s":42})");
  EXPECT_EQ(Cause(Tournament().SetResultDisplayedAsync(7, {})), "Unknown PeriodResultMarkStatus: 42");
  // The answer counts as a success, but the group lists only somebody else, so the player's own
  // entry can't be found.
  Answer("/Leaderboard/GetCurrentGroup", R"({"s":1,"gs":[{"uid":"a"}]})");
  EXPECT_EQ(Cause(Tournament().GetCurrentGroupUserInfoAsync({})), "Could not get user info in current group");
}

TEST_F(LeagueTest, AMemberScoresForTheTeamAndSeesTheResultOnce) {
  const std::string team = FoundTeam();
  EXPECT_EQ(Await(League().IncreaseTeamScoreAsync(1.5, 40, {})).Value().NewUserScore, 1.5);
  EXPECT_EQ(Await(League().IncreaseTeamScoreAsync(0.5, {}, {})).Value().NewScore, 2);
  // The level is optional: the first body has "ul":40 and the second leaves the field out instead
  // of sending a null.
  EXPECT_THAT(TakeBodies(AddTeamScorePath),
              ElementsAre(fmt::format(R"({{"gid":"game","sid":31,"tid":"{}","s":1.5,"ul":40}})", team),
                          fmt::format(R"({{"gid":"game","sid":31,"tid":"{}","s":0.5}})", team)));
  const auto status = Await(League().GetTeamStatusAsync({}, {})).Value();
  EXPECT_EQ(TakeRequests().back().Target, "/TeamLeaderboard/GetTeamStatus?tag_game_id=game&tag_season_id=31");
  // The member's score adds up across both calls, 1.5 + 0.5 = 2.
  EXPECT_EQ(std::tuple(status.TeamStatus, status.UserScore, status.UserScoreStatus),
            std::tuple(TeamStatus::AlreadyInGroupThisPeriod, 2, MemberScoreStatus::Allowed));

  Skip(std::chrono::days(30));
  EXPECT_EQ(Await(League().GetTeamStatusAsync({}, {})).Value().PendingResults.at(0).PeriodId, 5);
  // With the season over, the request names the team alone and the server answers with the results
  // still waiting.
  EXPECT_EQ(TakeRequests().back().Body, fmt::format(R"({{"gid":"game","tid":"{}"}})", team));
  const auto result = Await(League().GetLastPeriodTeamResultAsync(31, {})).Value();
  EXPECT_EQ(result.TeamScores.at(0).Id, team);
  EXPECT_EQ(result.MemberScores.at(0).Id, Me);
  EXPECT_EQ(Code(League().SetTeamResultDisplayedAsync(31, {})), 0);
  EXPECT_EQ(Code(League().SetTeamResultDisplayedAsync(31, {})), 2);
}

TEST_F(LeagueTest, WithNoPeriodOrNoSeasonOnlyTheLevelIsSent) {
  FoundTeam();
  // Two hours on, the period is over but the season remains; after 30 more days the season is gone
  // too. In both cases the points are refused, yet a given level is still passed on.
  for (const Seconds later : {Seconds(2h), Seconds(std::chrono::days(30))}) {
    Skip(later);
    EXPECT_EQ(Code(League().IncreaseTeamScoreAsync(1, 40, {})), 999);
    EXPECT_THAT(TakePaths(), ElementsAre(SeasonsPath, "/TeamMember/SetLevel"));
    EXPECT_EQ(Code(League().IncreaseTeamScoreAsync(1, {}, {})), 999);
    // Each also holds for an empty list, so this allows the seasons to come from memory.
    EXPECT_THAT(TakePaths(), Each(SeasonsPath));
  }
}

TEST_F(LeagueTest, APlayerWithoutATeamIsToldSo) {
  EXPECT_EQ(Code(League().IncreaseTeamScoreAsync(1, 40, {})), 2);
  EXPECT_EQ(Code(League().GetTeamStatusAsync({}, {})), 2);
  EXPECT_EQ(Code(League().GetLastPeriodTeamResultAsync(31, {})), 2);
  // Marking a result has its own code for a missing team, 4, where the other three calls give 2.
  EXPECT_EQ(Code(League().SetTeamResultDisplayedAsync(31, {})), 4);
  EXPECT_THAT(TakePaths(), Each(Not(StartsWith("/TeamLeaderboard"))));
}

}  // namespace

}  // namespace lorvane::backend
