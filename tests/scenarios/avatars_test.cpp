/*
 * Drives the avatar screen from the side menu: choosing a picture, reading the piece counts,
 * renaming the player. The fixture splits a visit into steps: a profile is prepared, the game
 * starts at home, and the screen is entered from there. Visit also waits for the view and gives it
 * a second to settle. Tests that need a slow or failing server set the fault between preparing and
 * starting, so that it already holds at launch.
 */
#include "collections/avatars/avatar_configuration.h"
#include "collections/avatars/avatar_save.h"
#include "contracts/tournament/screen_signals.h"
#include "support/engine/recorder.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

using collections::AvatarCategory;

class AvatarsScenario : public ScenarioTest {
 protected:
  void Prepare(const Edit& edit = {}) {
    // The test's own edit runs last, so it can override the defaults set here.
    PrepareProfile(14, [&](data::UserData& profile) {
      profile.LeaderboardUnlocked.SetValue(true);
      profile.SetLastSeenLeaderboardEvent("tournament-2026-W10");
      if (edit) edit(profile);
    });
  }
  void Start(const Edit& edit = {}) {
    Prepare(edit);
    StartAtHome();
  }

  // Waits for nothing, because a first visit brings up the help popup that the test has to close
  // itself.
  void Enter() {
    OpenSideMenu(*this);
    Tap("shortcuts/avatar");
  }
  void Visit() {
    Enter();
    WaitForView(ViewEntityId::Avatar);
    Wait(1s);
  }
  void Leave() {
    Back();
    WaitForView(ViewEntityId::Home);
  }

  std::string IdOf(AvatarCategory category, std::size_t index) {
    return Get<collections::AvatarConfiguration>().OfCategory(category).at(index).Id();
  }
  bool ShowsPicture(const std::string& id) { return Shows(id + "/face/portrait/picture"); }
  bool IsChosen(const std::string& id) { return Shows(id + "/face/selected"); }
};

TEST_F(AvatarsScenario, HelpShowsOnTheFirstVisitAndThenOnlyOnRequest) {
  Options.Launch.Locale = "de";
  Start([](data::UserData& profile) { profile.SetAvatarTutorialViewed(false); });
  Enter();
  WaitForPopup("AvatarHelp");
  Inspect("avatar_help");
  Tap("card/ok");
  WaitForView(ViewEntityId::Avatar);
  Leave();

  Visit();
  Inspect("avatars_de");
  Tap("help");
  WaitForPopup("AvatarHelp");
}

TEST_F(AvatarsScenario, OnlyAWonAvatarCanBeChosenAndTheServerRemembersIt) {
  Start();
  const std::string unknown = IdOf(AvatarCategory::Special, 0);
  const std::string begun = IdOf(AvatarCategory::Special, 1);
  const std::string won = IdOf(AvatarCategory::Special, 2);
  // The counts go in before the visit. The first avatar gets none, hence 0/3 below against 1/3 for
  // the second.
  Get<collections::IAvatarUserData>().SetAvatarCount(begun, 1);
  Get<collections::IAvatarUserData>().SetAvatarCount(won, collections::UnlockedAvatarCount);
  Visit();
  Inspect("avatars");
  const std::string given = Profile().LastKnownAvatar();
  EXPECT_TRUE(IsChosen(given));
  EXPECT_THAT(TextOf("player/name"), testing::StartsWith("Player"));
  EXPECT_EQ(TextOf(unknown + "/face/pieces/count"), "0/3");
  EXPECT_EQ(TextOf(begun + "/face/pieces/count"), "1/3");
  EXPECT_FALSE(ShowsPicture(unknown));
  EXPECT_TRUE(ShowsPicture(begun));

  const Recorder announced(Get<contracts::IAvatarChangedStream>());
  // The won avatar is tapped between the two that cannot be chosen, so the refused tap after it
  // must not displace it either.
  for (const std::string& id : {unknown, won, begun}) Tap(id + "/face");
  Wait(1s);
  EXPECT_THAT(announced.Values, testing::ElementsAre(won));
  EXPECT_EQ(Profile().LastKnownAvatar(), won);
  EXPECT_TRUE(IsChosen(won));
  EXPECT_FALSE(IsChosen(given));

  Leave();
  // With the old avatar put back in the profile, the next visit can only end on the won one if the
  // choice was also kept elsewhere.
  Profile().SetLastKnownAvatar(given);
  Visit();
  EXPECT_EQ(Profile().LastKnownAvatar(), won);
}

TEST_F(AvatarsScenario, ANewNameShowsAtOnce) {
  Start();
  Visit();
  Tap("player/edit");
  WaitForPopup("LeaderboardPseudoChange");
  Game().Type("Ada");
  Game().Enter();
  WaitFor("the new name", [&] { return TextOf("player/name") == "Ada"; });
}

TEST_F(AvatarsScenario, AChoiceIsNotUndoneByALateAnswer) {
  Prepare();
  Get<platform::Faults>().Set("server", "slow");
  StartAtHome();
  Enter();
  WaitForView(ViewEntityId::Avatar);
  // Had the answer already come, the tap below would not race it and the test would prove nothing.
  ASSERT_EQ(Profile().LastKnownAvatar(), "");
  Tap("owl/face");
  Wait(30s);
  EXPECT_EQ(Profile().LastKnownAvatar(), "owl");
}

TEST_F(AvatarsScenario, OfflineTheStoredChoiceStaysAndTheWholeGridCanBeSeen) {
  Prepare([](data::UserData& profile) { profile.SetLastKnownAvatar("owl"); });
  Get<platform::Faults>().Set("server", "503");
  StartAtHome();
  Visit();
  EXPECT_TRUE(IsChosen("owl"));
  EXPECT_TRUE(Shows("player/portrait/picture"));
  EXPECT_THAT(Game().TakeErrors(), testing::Not(testing::IsEmpty()));

  Game().Move(Game().Element("owl/face").Bounds.Center());
  const auto scrollTo = [this](const std::string& id) {
    WaitFor(id, [&] {
      // Each poll turns the wheel one notch in the same direction, so targets must be asked for in
      // grid order.
      Game().Wheel(-1);
      return Shows(id + "/face");
    });
    Wait(1s);
  };
  scrollTo(IdOf(AvatarCategory::Trophy, 12));
  Inspect("avatars_trophies");
  const auto last = Get<collections::AvatarConfiguration>().Avatars.back().Id();
  scrollTo(last);
  EXPECT_EQ(TextOf(last + "/face/pieces/count"), "0/1");
}

}  // namespace
}  // namespace lorvane
