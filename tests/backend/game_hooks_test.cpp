/*
 * Functions held by the user, team and leaderboard delegate managers must answer from the profile
 * now in use. The managers are fetched once and kept across a scene load.
 */
#include <gmock/gmock.h>

#include "backend/leaderboard/leaderboard_delegate_manager.h"
#include "backend/team/team_delegate_manager.h"
#include "backend/user/user_delegate_manager.h"
#include "contracts/tournament/user_default_number.h"
#include "engine/text/localization.h"
#include "support/backend/account_test.h"

namespace lorvane::backend {
namespace {

using GameHooksTest = AccountTest;

TEST_F(GameHooksTest, TheyFollowTheProfileFromSceneToScene) {
  const auto& user = Get<UserDelegateManager>();
  const auto& teams = Get<TeamDelegateManager>();
  const auto& leaderboard = Get<LeaderboardDelegateManager>();
  Profile->TeamUnlocked.SetValue(true);
  EXPECT_TRUE(Await(teams.GetTeamUserEligibilityFunc({})));
  EXPECT_FALSE(Await(leaderboard.GetLeaderboardUserEligibilityFunc({})));

  // The team unlock made before this load no longer shows after it, so a hook that held on to the
  // first profile would fail here.
  LoadScene(true);
  Profile->LeaderboardUnlocked.SetValue(true);
  EXPECT_TRUE(Await(leaderboard.GetLeaderboardUserEligibilityFunc({})));
  EXPECT_FALSE(Await(teams.GetTeamUserEligibilityFunc({})));
  Profile->SetUserId("second");
  EXPECT_EQ(user.GetUserGameIdFunc(), "second");
  // With no user id in the profile, the hook falls back to "device".
  Profile->SetUserId("");
  EXPECT_EQ(user.GetUserGameIdFunc(), "device");
}

TEST_F(GameHooksTest, AHiddenNameIsTheDefaultOneInThePlayersLanguage) {
  Get<Localization>().SelectLocale("fr");
  // The number comes from the hidden user's id, "you", not from the viewer's, "me".
  const UserInfo rude{.UserId = "you", .Name = "Rude", .IsBadBehaviour = true};
  EXPECT_EQ(Await(Get<UserDelegateManager>().GetUserName("me", rude, {})),
            fmt::format("Joueur {}", contracts::GetUserDefaultNumber("you")));
}

}  // namespace
}  // namespace lorvane::backend
