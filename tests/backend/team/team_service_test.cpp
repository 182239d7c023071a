/*
 * Exercises the team service against a server that keeps real team state, and against canned
 * answers where a status is hard to reach. It covers the life of a team from founding to the last
 * member leaving, the second player's side of it, and how wire statuses become result codes. Much
 * of it depends on the team id the service remembers: creating or joining sets it, and leaving or
 * a "not in team" answer drops it. PlayAs switches the player within one test.
 */
#include "backend/team/team_service.h"

#include <gmock/gmock.h>

#include "backend/team/team_delegate_manager.h"
#include "backend/team/team_network_service.h"
#include "backend/user/authentication_network_service.h"
#include "engine/core/log.h"
#include "support/backend/backend_test.h"

namespace lorvane::backend {
namespace {

using namespace testing;

constexpr const char* CurrentTeamPath = "/Team/GetCurrentTeamInfo";

class TeamServiceTest : public BackendTest {
 protected:
  ITeamService& Teams() { return Get<ITeamService>(); }

  // The founder's level is 50 and the team asks for at least 20, which gives the second player
  // room to be refused at 5 and accepted at 60.
  std::string Create(std::string name) {
    const NewTeam team{.Name = name, .Description = "Hello", .Logo = "owl", .MinLevelToJoin = 20};
    return Await(Teams().CreateTeamAsync(team, 50, {})).Value().Id;
  }
};

TEST_F(TeamServiceTest, AFounderCreatesEditsAndLeavesATeam) {
  const std::string founder = LogIn();
  const std::string id = Create("Night Owls");
  const server::Request request = TakeRequests().at(0);
  EXPECT_EQ(request.Target, "/Team/CreateTeam?tag_game_id=game");
  // The language and visibility that Create leaves unset go out as 2 and 1. The founder's level
  // travels as "ul", apart from the team's own "mlj".
  EXPECT_EQ(request.Body,
            R"({"gid":"game","n":"Night Owls","d":"Hello","l":"owl","ec":"","lg":2,"v":1,"mlj":20,"ul":50})");
  EXPECT_EQ(request.Header("Vantor-UserToken"), Get<AuthenticationNetworkService>().GetUserToken());
  EXPECT_EQ(request.Header("gameservices-team-version"), "3.0.0-preview1");

  EXPECT_EQ(Code(Teams().SetTeamNameAsync("Larks", {})), 0);
  EXPECT_EQ(Code(Teams().SetTeamDescriptionAsync("Early", {})), 0);
  EXPECT_EQ(Code(Teams().SetTeamLogoAsync("lark", {})), 0);
  EXPECT_EQ(Code(Teams().SetTeamMinLevelToJoinAsync(30, {})), 0);
  EXPECT_EQ(Code(Teams().SetTeamVisibilityAsync(TeamVisibility::VisibleButPrivate, {})), 0);
  // The five edits took the team id from the creation, so none of them had to ask for the current
  // team.
  EXPECT_THAT(TakePaths(), Not(Contains(CurrentTeamPath)));
  EXPECT_THAT(Await(Teams().GetCurrentTeamInfoAsync({})).Value().BasicInfo,
              FieldsAre(id, founder, "Larks", "Early", "lark", 30, 30, 1, "", TeamLanguage::English,
                        TeamVisibility::VisibleButPrivate,
                        std::chrono::sys_seconds(std::chrono::seconds(System.Time.UtcNow().UnixSeconds()))));

  // The team ends with its last member, so asking for it by id then gives code 1.
  EXPECT_EQ(Await(Teams().QuitTeamAsync({})).Value(), QuitTeamResult::LastMemberLeft);
  EXPECT_EQ(Code(Teams().GetTeamFullInfoAsync(id, {})), 1);
  TakeRequests();
  // Leaving dropped the remembered id, so the edit first asks for the current team. It gets none
  // and stops there, which is why no edit request follows.
  EXPECT_EQ(Cause(Teams().SetTeamNameAsync("Ghosts", {})), "Could not get team id");
  EXPECT_THAT(TakePaths(), ElementsAre(CurrentTeamPath));
}

TEST_F(TeamServiceTest, ASecondPlayerFindsJoinsAndIsKicked) {
  const std::string id = Create("Night Owls");
  const auto isThatTeam = ElementsAre(Field(&TeamBasicInfo::Id, id));

  PlayAs("guest");
  const std::string guest = LogIn();
  EXPECT_EQ(Code(Teams().GetCurrentTeamIdAsync({})), 2);
  EXPECT_THAT(Await(Teams().GetSuggestedTeamsAsync(60, TeamLanguage::English, {})).Value(), isThatTeam);
  EXPECT_THAT(Await(Teams().SearchTeamsByNameAsync("Night", {})).Value(), isThatTeam);
  EXPECT_EQ(Code(Teams().JoinTeamAsync(id, 5, {})), 5);
  EXPECT_EQ(Code(Teams().JoinTeamAsync(id, 60, {})), 0);
  EXPECT_EQ(Code(Teams().SetMemberLevelAsync(61, {})), 0);
  // A player who is already in a team gets code 2 instead of suggestions.
  EXPECT_EQ(Code(Teams().GetSuggestedTeamsAsync(61, TeamLanguage::English, {})), 2);
  EXPECT_EQ(Code(Teams().SetTeamNameAsync("Mine", {})), 258);

  // Returns to the founder, whose profile is the "device" one that tests start with. Members come
  // with the highest level first, so the guest's 61 stands before the founder's 50.
  PlayAs("device");
  EXPECT_THAT(
      Await(Teams().GetCurrentTeamMembersAsync({})).Value(),
      ElementsAre(FieldsAre(guest, MemberRole::Member, 61, _), FieldsAre(_, MemberRole::Admin, 50, _)));
  EXPECT_EQ(Code(Teams().KickTeamMemberAsync(guest, {})), 0);
  // The guest has already left the team, so the same call now gives 3.
  EXPECT_EQ(Code(Teams().KickTeamMemberAsync(guest, {})), 3);
}

TEST_F(TeamServiceTest, WhileTeamsAreLockedNothingIsSent) {
  bool unlocked = false;
  // Captures by reference, so changing the flag later opens the same hook for the next call.
  Get<TeamDelegateManager>().GetTeamUserEligibilityFunc = [&] { return CompletedTask(unlocked); };
  EXPECT_EQ(Code(Teams().SetTeamLogoAsync("owl", {})), 997);
  EXPECT_EQ(Cause(Teams().GetCurrentTeamIdAsync({})), "User is not eligible for this feature");
  EXPECT_THAT(TakePaths(), IsEmpty());

  unlocked = true;
  Break(CurrentTeamPath, "503");
  EXPECT_EQ(Code(Teams().GetCurrentTeamIdAsync({})), 998);
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
}

TEST_F(TeamServiceTest, StatusesBecomeTheOperationsOwnErrors) {
  // A status on the wire isn't the code a caller sees: 80 becomes 82 here, and 520 becomes 514 for
  // the logo below. A success without a team id counts as an error, 2.
  for (const auto& [answer, code] :
       {std::pair{R"({"s":80})", 82}, {R"({"s":1,"tbi":{}})", 2}, {R"({"s":1,"tbi":{"id":""}})", 0}}) {
    Answer("/Team/CreateTeam", answer);
    EXPECT_EQ(Code(Teams().CreateTeamAsync({}, 1, {})), code) << answer;
  }
  Answer("/Team/SetTeamLogo", R"({"s":520})");
  EXPECT_EQ(Code(Teams().SetTeamLogoAsync("owl", {})), 514);
  Answer("/TeamMember/JoinTeam", R"({"s":42})");
  EXPECT_EQ(Cause(Teams().JoinTeamAsync("t", 1, {})), "Unknown AddTeamMemberStatus: 42");
  // Status 2 has a name, yet kicking has no result for it, so the message is the "Unknown" one
  // with the name in place of a number.
  Answer("/TeamMember/RemoveTeamMember", R"({"s":2})");
  EXPECT_EQ(Cause(Teams().KickTeamMemberAsync("u", {})), "Unknown RemoveTeamMemberStatus: OwnerChanged");
}

TEST_F(TeamServiceTest, TheTeamIdIsRememberedUntilTheServerSaysNotInTeam) {
  Answer("/TeamMember/JoinTeam", R"({"s":1})");
  Answer("/Team/SetTeamName", R"({"s":130})");
  Await(Teams().JoinTeamAsync("gone", 1, {}));
  // Neither this error nor the failed quit below says that the player has no team, so "gone" stays
  // remembered.
  EXPECT_EQ(Code(Teams().SetTeamNameAsync("Larks", {})), 130);
  EXPECT_EQ(Code(Teams().QuitTeamAsync({})), 3);
  EXPECT_EQ(Await(Teams().GetCurrentTeamIdAsync({})).Value(), "gone");

  // Here the server answers that the player is in no team, and that answer drops the id. The next
  // call therefore gives 2 as well.
  EXPECT_EQ(Code(Teams().SetMemberLevelAsync(2, {})), 2);
  EXPECT_EQ(Code(Teams().GetCurrentTeamIdAsync({})), 2);
}

TEST_F(TeamServiceTest, MembersComeByLevelThenSeniority) {
  // The members are sent as c, a, b. The level 7 puts a first, and between the two at level 5 the
  // smaller "adt" wins, 50 before the largest 64-bit value, which must not overflow on the way.
  Answer(CurrentTeamPath, R"({"ti":{"bi":{"id":"t"},"m":[{"uid":"c","l":5,"adt":9223372036854775807},
                              {"uid":"a","l":7,"adt":300},{"uid":"b","l":5,"adt":50}]}})");
  std::string order;
  for (const auto& member : Await(Teams().GetCurrentTeamInfoAsync({})).Value().Members)
    order += member.UserId;
  EXPECT_EQ(order, "abc");
}

TEST_F(TeamServiceTest, TeamNamesSurviveARestartButNotAnEdit) {
  const std::string id = Create("Night Owls");
  const auto name = [&] {
    return Await(Get<TeamNetworkService>().GetTeamsMinimalInfoAsync({id}, {})).at(0).Name;
  };
  // Fills the cache, which the new launch then reads without a request.
  name();
  Launch();
  TakeRequests();
  EXPECT_EQ(name(), "Night Owls");
  EXPECT_THAT(TakePaths(), IsEmpty());

  Await(Teams().SetTeamNameAsync("Larks", {}));
  // The edit must discard the cached name, or the old one would still be shown here.
  EXPECT_EQ(name(), "Larks");
}

}  // namespace
}  // namespace lorvane::backend
