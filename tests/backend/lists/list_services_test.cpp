/*
 * Runs the leaderboard and team list services against real list adapters and compares the rows
 * they leave, written out in words. A test arranges seeded state or a canned answer, calls one of
 * the Show helpers, checks the result code and then reads Rows() back. TestList stands between the
 * two sides: it converts to the RowList a service fills, and the Describe overloads turn each row
 * into the string the adapter stores. SetUp empties the request log last, so a test counts only
 * the requests it causes itself.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/lists/individual_leaderboard_ui_service.h"
#include "backend/lists/team_leaderboard_ui_service.h"
#include "backend/lists/team_ui_service.h"
#include "backend/team/team_service.h"
#include "backend/user/user_delegate_manager.h"
#include "backend/user/user_service.h"
#include "support/backend/leaderboard_test.h"

namespace lorvane::backend {

namespace {

using namespace testing;

constexpr const char* GroupPath = "/Leaderboard/GetCurrentGroup";
constexpr const char* RewardPath = "/Config/GetReward";
constexpr const char* TopPath = "/TeamLeaderboard/GetTopLeaderboard";
constexpr const char* ProfilesPath = "/UserProfile/GetUsersInfo";

// An absent picture or reward becomes "-", so a missing value can't be mistaken for a shifted
// column: "3 Hidden elk 9 -" has a picture and no reward.
std::string Describe(const RankedRow& row) {
  return fmt::format("{} {} {} {} {}", row.Rank, row.DisplayName, row.PictureId.value_or("-"), row.Score,
                     row.Reward.value_or("-"));
}
std::string Describe(const TeamRow& row) { return row.Team.Name + " of " + row.OwnerDisplayName; }
std::string Describe(const TeamMemberRow& row) {
  return fmt::format("{} {} {} {}", row.Rank, row.DisplayName, row.PictureId.value_or("-"), row.Member.Level);
}

// A real list, off stage, whose models are the rows in words.
template <class Row>
class TestList {
 public:
  TestList() {
    list_->SetRowTemplate([](SceneObject& parent) { return Exposer{parent.AddChild("row")}; });
  }

  // The implicit conversion lets a test pass a TestList wherever a service takes a RowList. The
  // last callable accepts whatever arguments it gets and finishes at once, so no test waits for
  // it.
  operator RowList<Row>() const {
    return {*list_, [](const Row& row) { return Describe(row); }, [](auto&&...) { return CompletedTask(); }};
  }

  // The pinned row has a star.
  std::vector<std::string> Rows() const {
    // This is a separate vector, so the star is added to what the test sees and not to the
    // adapter's strings. at() throws if the pinned index lies outside the list.
    std::vector<std::string> rows = list_->Data.List();
    if (const auto sticky = list_->StickyIdx()) rows.at(static_cast<std::size_t>(*sticky)) += " *";
    return rows;
  }
  // Destroys the scene object the adapter was added to, as when a screen closes. The Ref in list_
  // stays, so Rows() can still be called afterwards.
  void Close() { root_->Destroy(); }

 private:
  struct Exposer {
    Ref<SceneObject> RootRectTransform;
  };
  using Adapter = presentation::StickyItemAsyncListAdapter<Exposer, std::string>;

  // Must be declared before list_, because members are initialized in declaration order and list_
  // is created on root_.
  Ref<SceneObject> root_ = SceneObject::Create("list");
  Ref<Adapter> list_ = root_->Add<Adapter>();
};

class ListServicesTest : public LeaderboardTest {
 protected:
  void SetUp() override {
    LeaderboardTest::SetUp();
    Await(Get<IUserService>().SetUserNameAsync("Myself", {}));
    Await(Get<IUserService>().SetUserPictureIdAsync("cat", {}));
    // The two replacement names differ, so a row tells which rule applied: "Nobody" for a player
    // without a name, "Hidden" for one who is flagged.
    Get<UserDelegateManager>().GetUserDisplayNameIfEmptyFunc = [] {
      return CompletedTask<std::string>("Nobody");
    };
    Get<UserDelegateManager>().GetUserDisplayNameIfBadBehaviourFunc = [] {
      return CompletedTask<std::string>("Hidden");
    };
    // Player b has a different score for each board, 9 for the tournament and 7 for the league, so
    // a mix-up would show in the rows. Jonas has neither, and b's flag makes "Rude" appear as
    // "Hidden".
    Seed(R"({"players": [{"id": "a", "name": "Marta", "picture": "fox", "score": 150}],
             "teams": [{"name": "Larks", "logo": "lark", "points": 900, "members": [
               {"id": "b", "name": "Rude", "picture": "elk", "flagged": true, "level": 20, "leagueScore": 7, "score": 9},
               {"id": "c", "name": "Jonas", "picture": "owl", "level": 120}]}]})");
    TakeRequests();
  }

  auto ShowGroup(CancellationToken token = {}) {
    return Get<IndividualLeaderboardUiService>().PrepareToShowCurrentGroupRankedListAsync(Ranking, token);
  }
  auto ShowResult() {
    return Get<IndividualLeaderboardUiService>().PrepareToShowLastPeriodResultRankedListAsync(Ranking, 7, {});
  }
  auto ShowLeague() {
    return Get<TeamLeaderboardUiService>().PrepareToShowCurrentTeamGroupRankedList({Ranking, Members}, {});
  }
  auto ShowLeagueResult() {
    return Get<TeamLeaderboardUiService>().PrepareToShowLastPeriodTeamResultRankedList({Ranking, Members}, 31,
                                                                                       {});
  }
  auto ShowTop() {
    return Get<TeamLeaderboardUiService>().PrepareToShowTopLeaderboardRankedList(Ranking, {});
  }

  // Needs the seeded team, since at(0) throws on an empty search result. A failed ASSERT here ends
  // only this helper, and the calling test goes on.
  void JoinLarks() {
    const auto larks = Await(Get<ITeamService>().SearchTeamsByNameAsync("Larks", {})).Value().at(0);
    ASSERT_EQ(Code(Get<ITeamService>().JoinTeamAsync(larks.Id, 50, {})), 0);
  }

  TestList<RankedRow> Ranking;
  TestList<RankedMemberRow> Members;
};

TEST_F(ListServicesTest, TheTournamentShowsNamesAndRewardsByPlace) {
  // Without a score of their own the player gets code 7 and no list, though the rewards have been
  // asked for already.
  EXPECT_EQ(Code(ShowGroup()), 7);
  EXPECT_THAT(TakeBodies(RewardPath), ElementsAre(R"({"rcid":1})"));

  Await(Tournament().IncreaseScoreAsync(120, {}));
  // The rewards come in the wrong order on purpose: they are matched by place, so 120 points
  // between 150 and 9 earn "silver", and the third place has none.
  Answer(RewardPath, R"({"i":[{"rk":2,"rw":"silver"}, {"rk":1,"rw":"gold"}]})");
  EXPECT_EQ(Code(ShowGroup()), 0);
  EXPECT_THAT(Ranking.Rows(),
              ElementsAre("1 Marta fox 150 gold", "2 Myself cat 120 silver *", "3 Hidden elk 9 -"));
  EXPECT_THAT(TakeBodies(ProfilesPath), SizeIs(1));

  EXPECT_EQ(Code(ShowResult()), 2);
  // Places are counted anew from the sorted rows: x is sent first with place 5 and is shown second
  // as 2. The player isn't in this answer, so no row is pinned.
  Answer("/Leaderboard/GetLastPeriodResult",
         R"({"st":1,"sc":[{"uid":"x","rk":5,"s":1,"rw":"tin"}, {"uid":"a","rk":1,"s":3,"rw":"gold"}]})");
  EXPECT_EQ(Code(ShowResult()), 0);
  EXPECT_THAT(Ranking.Rows(), ElementsAre("1 Marta fox 3 gold", "2 Nobody - 1 tin"));
}

TEST_F(ListServicesTest, AFailureLeavesTheOldRows) {
  Await(Tournament().IncreaseScoreAsync(120, {}));
  Await(ShowGroup());
  const auto rows = Ranking.Rows();

  Answer(GroupPath, R"({"s":42})");
  EXPECT_EQ(Cause(ShowGroup()), "Unknown GetGroupScoreStatus: 42");
  // The unknown player x forces a request for profiles, which is what the 503 then hits. The
  // profiles of the first list may come from the cache.
  Answer(GroupPath, R"({"s":1,"gs":[{"uid":"x"}]})");
  Break(ProfilesPath, "503");
  EXPECT_EQ(Code(ShowGroup()), 998);
  Break(ProfilesPath, "");
  // Two rewards for one place are an error rather than a silent choice between them.
  Answer(RewardPath, R"({"i":[{"rk":1}, {"rk":1}]})");
  EXPECT_EQ(Code(ShowGroup()), 999);
  EndPeriods();
  EXPECT_EQ(Code(ShowGroup()), 8);
  Get<LeaderboardDelegateManager>().GetLeaderboardUserEligibilityFunc = [] { return CompletedTask(false); };
  EXPECT_EQ(Code(ShowResult()), 997);
  EXPECT_EQ(Ranking.Rows(), rows);
}

TEST_F(ListServicesTest, BeforeAnyLoginTheLastResultIsNotAskedFor) {
  // SetUp has logged in, so a new launch is needed to get a player who isn't authenticated.
  Launch();
  TakeRequests();
  const auto result = Await(ShowResult());
  EXPECT_EQ(CodeOf(result), 999);
  EXPECT_THAT(log::Describe(result.Error().InnerException), HasSubstr("The user is not authenticated."));
  EXPECT_THAT(TakePaths(), IsEmpty());
}

TEST_F(ListServicesTest, ACallThatOutlastsItsScreenFillsNothing) {
  Answer(GroupPath, R"({"s":1,"gs":[{"uid":"x"}]})");
  const CancellationSource screen;
  // Player x has no name, so this hook runs in the middle of the call, after the group has
  // arrived, and cancels the token there.
  Get<UserDelegateManager>().GetUserDisplayNameIfEmptyFunc = [screen] {
    screen.Cancel();
    return CompletedTask(std::string());
  };
  EXPECT_EQ(Code(ShowGroup(screen.Token())), 999);

  // This call has a token of its own and is stopped by the destroyed list alone.
  auto call = ShowGroup();
  Ranking.Close();
  EXPECT_EQ(Code(std::move(call)), 999);
  EXPECT_THAT(Ranking.Rows(), IsEmpty());
}

TEST_F(ListServicesTest, TheLeagueShowsTeamsAndMembers) {
  EXPECT_EQ(Code(ShowLeague()), 9);
  EXPECT_EQ(Code(ShowLeagueResult()), 3);
  JoinLarks();
  Await(League().IncreaseTeamScoreAsync(2, {}, {}));
  EXPECT_EQ(Code(ShowLeague()), 0);
  // The team's 9 points are the player's 2 and the 7 of player b.
  EXPECT_THAT(Ranking.Rows(), ElementsAre(R"(1 Larks lark 9 {"c":9000,"e":10} *)"));
  EXPECT_THAT(Members.Rows(), ElementsAre("1 Hidden elk 7 -", "2 Myself cat 2 - *", "3 Jonas owl 0 -"));

  EXPECT_EQ(Code(ShowLeagueResult()), 2);
  EndPeriods();
  // Only place 2 has a member reward, so the other two members keep "-".
  Get<LeaderboardDelegateManager>().GetTeamLeaderboardMemberRewardsFunc = [] {
    return CompletedTask(RewardsByRank{{2, "cake"}});
  };
  EXPECT_EQ(Code(ShowLeagueResult()), 0);
  EXPECT_THAT(Ranking.Rows(), ElementsAre(R"(1 Larks lark 9 {"c":9000,"e":10} *)"));
  EXPECT_THAT(Members.Rows(), ElementsAre("1 Hidden elk 7 -", "2 Myself cat 2 cake *", "3 Jonas owl 0 -"));
}

TEST_F(ListServicesTest, TheTopTeamsShowWithAndWithoutATeam) {
  EXPECT_EQ(Code(ShowTop()), 0);
  EXPECT_THAT(TakeBodies(TopPath), ElementsAre(R"({"gid":"game"})"));
  FoundTeam();
  EXPECT_EQ(Code(ShowTop()), 0);
  EXPECT_THAT(Ranking.Rows(), ElementsAre("1 Larks lark 900 -", "2 Night Owls owl 0 - *"));

  // Status 2 still fills the list. The team has no details to show, so its id serves as the name,
  // and its place 4 becomes 1.
  Answer(TopPath, R"({"s":2,"ts":[{"uid":"gone","rk":4,"s":5}]})");
  EXPECT_EQ(Code(ShowTop()), 0);
  // Status 3 is returned as an error, and the row of the previous call stays.
  Answer(TopPath, R"({"s":3})");
  EXPECT_EQ(Code(ShowTop()), 3);
  EXPECT_THAT(Ranking.Rows(), ElementsAre("1 gone - 5 -"));
}

TEST_F(ListServicesTest, APlayerFindsATeamAndThenSeesItsMembers) {
  const auto& service = Get<TeamUiService>();
  const TestList<TeamRow> teams;
  const TestList<TeamMemberRow> members;
  EXPECT_EQ(Code(service.PrepareToShowSuggestedTeamsListAsync(teams, 50, TeamLanguage::English, {})), 0);
  EXPECT_THAT(teams.Rows(), ElementsAre("Larks of Hidden"));
  // A search that finds nothing succeeds and empties the list, unlike a failure, which leaves the
  // old rows.
  EXPECT_EQ(Code(service.PrepareToShowSearchedByNameTeamsListAsync(teams, "Wrens", {})), 0);
  EXPECT_THAT(teams.Rows(), IsEmpty());
  EXPECT_EQ(Code(service.PrepareToShowCurrentTeamMembersListAsync(members, {})), 2);

  JoinLarks();
  EXPECT_EQ(Code(service.PrepareToShowSuggestedTeamsListAsync(teams, 50, TeamLanguage::English, {})), 2);
  EXPECT_EQ(Code(service.PrepareToShowCurrentTeamMembersListAsync(members, {})), 0);
  // Joined at the team level 50, which is counted from 1; members' levels are counted from 0.
  EXPECT_THAT(members.Rows(), ElementsAre("1 Jonas owl 120", "2 Myself cat 49 *", "3 Hidden elk 20"));
}

}  // namespace

}  // namespace lorvane::backend
