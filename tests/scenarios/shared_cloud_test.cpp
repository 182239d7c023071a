// One player on two installs that keep their cloud documents in one shared folder.

#include "platform/cloud/cloud_auth.h"
#include "support/scenarios/board.h"
#include "support/scenarios/scenario_test.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

enum Install { First, Second };

class SharedCloudScenario : public ScenarioTest {
 protected:
  // On its own data folder, with the documents in the folder that both see.
  void Prepare(Install install, int level, const Edit& edit = {}) {
    SwitchToDevice(install);
    PrepareProfile(level, edit);
    SetSettings({{"cloud_folder", (Folder.Path() / "shared-cloud").string()}});
  }

  void WinALevel() {
    StartAtHome();
    const std::int64_t before = Level();
    EnterLevel(*this);
    SolveLevel(*this);
    WaitFor("the next level", [&] { return Level() == before + 1; });
    Wait(10s);
  }

  std::int64_t Level() { return Profile().HighestUnlockedMainLevel.Value(); }
};

TEST_F(SharedCloudScenario, ProgressMadeOnEitherInstallReachesTheOther) {
  // The first install signs in to a new account and plays on.
  Prepare(First, 7, [](data::UserData& profile) {
    profile.SetAccountBalance(40);
    profile.SetUserId("first-install");
  });
  StartAtHome();
  SignInWith(*this, "google");
  WaitForPopup("AuthGift");
  Tap("card/collect");
  WaitForView(ViewEntityId::Home);
  const std::string account = Get<platform::ICloudAuth>().CurrentUser().value().UserId;
  WinALevel();
  EXPECT_EQ(Level(), 8);

  // The second, further behind, signs in to the same account and keeps its saved game.
  Prepare(Second, 3, [](data::UserData& profile) {
    profile.SetAuthenticationRewardGiven(true);
    profile.SetUserId("second-install");
  });
  StartAtHome();
  SignInWith(*this, "google");
  WaitFor("the saved game", [&] { return Shows("found/keep"); });
  Wait(1s);
  Inspect("sign_in_found_elsewhere");
  EXPECT_EQ(TextOf("details/level"), "8");
  Tap("found/keep");
  WaitFor("the account's profile", [&] { return Profile().Connected(); });
  EXPECT_EQ(Get<platform::ICloudAuth>().CurrentUser().value().UserId, account);
  EXPECT_EQ(Level(), 8);
  // The game's server now knows this install as the player of the first.
  const auto loginsAs = [&](const std::string& id) {
    return Journal(fmt::format("\"ugid\":\"{}\"", id)).size();
  };
  EXPECT_EQ(Profile().UserId(), "first-install");
  WinALevel();
  EXPECT_GT(loginsAs("second-install"), 0U);
  EXPECT_GT(loginsAs("first-install"), 0U);

  // The first, still signed in, starts with what the second did.
  SwitchToDevice(First);
  StartAtHome();
  WaitFor("the second install's level", [&] { return Level() == 9; });
  EXPECT_TRUE(Profile().Connected());
}

// The sign-in gift reaches the account as soon as it is collected, even on an install that quits at once.
TEST_F(SharedCloudScenario, TheSignInGiftIsPaidOnceForTheAccount) {
  Prepare(First, 7, [](data::UserData& profile) { profile.SetAccountBalance(40); });
  StartAtHome();
  SignInWith(*this, "google");
  WaitForPopup("AuthGift");
  Tap("card/collect");
  WaitForView(ViewEntityId::Home);
  EXPECT_EQ(Profile().AccountBalance(), 40 + 150);

  Prepare(Second, 3);
  StartAtHome();
  SignInWith(*this, "google");
  WaitFor("the saved game", [&] { return Shows("found/keep"); });
  Tap("found/keep");
  WaitFor("the account's profile", [&] { return Profile().Connected(); });
  WaitFor("home", [&] { return Game().View() == ViewEntityId::Home && !Game().IsBlocked(); });
  Wait(3s);
  EXPECT_THAT(Game().Popups(), testing::Not(testing::Contains("AuthGift")));
  EXPECT_TRUE(Profile().AuthenticationRewardGiven());
  EXPECT_EQ(Profile().AccountBalance(), 40 + 150);
  EXPECT_EQ(TextOf("coins"), "190");
}

}  // namespace
}  // namespace lorvane
