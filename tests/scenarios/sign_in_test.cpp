/*
 * Signs in to a cloud account through the menus and compares the profile in play, the platform's
 * current user and the JSON documents kept for that account. The fixture makes an account at level
 * 7 and can then drop the session and go on at level 3, so a test can tell by the number which
 * progress survived. The account's id is read once, after the first sign-in, and the document
 * paths are built from it, so a set-up that signs in has to run before a document is read.
 */
#include "platform/cloud/cloud_auth.h"
#include "support/scenarios/board.h"
#include "support/scenarios/scenario_test.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SignInScenario : public ScenarioTest {
 protected:
  void SignInForTheFirstTime() {
    PrepareProfile(7, [](data::UserData& profile) {
      profile.SetAccountBalance(40);
      profile.SetPlayerName("Cloudy");
    });
    StartAtHome();
    SignInWith(*this, "google");
    WaitForPopup("AuthGift");
    Inspect("sign_in_gift");
    Tap("card/collect");
    WaitForView(ViewEntityId::Home);
    // Read while the game still runs and somebody is signed in; the id then outlives the quit in
    // StartOnAnotherDevice.
    account_ = Get<platform::ICloudAuth>().CurrentUser().value().UserId;
  }

  // The account holds level 7, and this installation level 3.
  void StartOnAnotherDevice() {
    SignInForTheFirstTime();
    Quit();
    // Without these two files the next launch starts signed out. The documents under cloud/ are
    // left in place, so the account still has its level 7. `remove` just returns false for a
    // missing file, so the names must match what the game writes.
    for (const char* file : {"user-connected.json", "cloud-session.json"})
      std::filesystem::remove(Folder.Path() / file);
    PrepareProfile(3, [](data::UserData& profile) { profile.SetAuthenticationRewardGiven(true); });
    StartAtHome();
  }

  // Reads the file afresh at each call. A deleted document compares equal to an empty Json, which
  // the deletion test relies on.
  Json Document(std::string_view collection) {
    return ReadFile(fmt::format("cloud/{}/{}.json", collection, account_));
  }
  std::int64_t Level() { return Profile().HighestUnlockedMainLevel.Value(); }

  std::string account_;
};

TEST_F(SignInScenario, ANewAccountTakesTheProfileAndCanBeDeletedAfterTwoConfirmations) {
  SignInForTheFirstTime();
  EXPECT_TRUE(Profile().Connected());
  // 190 shows that the gift was added to the 40 coins the profile brought, not put in their place.
  EXPECT_EQ(Profile().AccountBalance(), 40 + 150);
  EXPECT_EQ(Document("save-states")[data::UserData::HighestLevelKey], 7);

  OpenSideMenu(*this);
  Inspect("side_menu_signed_in");
  EXPECT_FALSE(Shows("actions/sign_in"));
  EXPECT_THAT(TextOf("account/status"), HasSubstr("google"));
  Tap("delete_account");
  WaitForPopup("DeleteAccount");
  Inspect("delete_account");
  Tap("choices/confirm");
  WaitForPopup("DeleteAccountConfirmation");
  Wait(0.5s);
  Inspect("delete_account_confirmation");
  // The first confirmation must not delete anything yet, so the document is still there while the
  // second popup waits.
  EXPECT_NE(Document("save-states"), Json());
  Tap("choices/confirm");

  // The deletion takes effect some time after the tap, so level and document are read once the
  // profile is disconnected. `account_` keeps the old id and still points to where the document
  // was.
  WaitFor("a new player", [&] { return !Profile().Connected(); });
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(Document("save-states"), Json());
}

TEST_F(SignInScenario, AnalyticsNameTheProviderThatThePlayerUsed) {
  SignInForTheFirstTime();
  const auto logins = Journal("LoginEvent");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0]["service"], "google");

  Quit();
  StartAtHome();
  const auto services = Journal("SetLoginServiceProp");
  // The loop would pass on an empty list, so there must be at least one entry first.
  ASSERT_FALSE(services.empty());
  for (const Json& service : services) EXPECT_EQ(service["value"], "google");
}

TEST_F(SignInScenario, TheDocumentFollowsAWonLevel) {
  SignInForTheFirstTime();
  EnterLevel(*this);
  SolveLevel(*this);
  Wait(10s);
  EXPECT_EQ(Level(), 8);
  EXPECT_EQ(Document("save-states")[data::UserData::HighestLevelKey], 8);
  // The backup is not rewritten along with the document: after the win from 7 to 8 it still holds
  // 7.
  EXPECT_EQ(Document("save-states-backup")[data::UserData::HighestLevelKey], 7);
}

TEST_F(SignInScenario, GivingUpAtTheProviderRestartsSignedOutWithTheProgressIntact) {
  PrepareProfile(7);
  StartAtHome();
  // All three rounds run in the same game, so each has to end at home and signed out for the next
  // to begin.
  for (const auto& [provider, fault] :
       {std::pair{"facebook", "cancel"}, {"google", "fail"}, {"apple", "fail"}}) {
    SCOPED_TRACE(provider);
    Get<platform::Faults>().Set(fmt::format("sign-in/{}", provider), fault);
    SignInWith(*this, provider);
    WaitForView(ViewEntityId::Home);
    // A cancel must log no error and a failure must log one: "cancel" expects true on both sides,
    // "fail" false on both. The string_view makes this a comparison of text; two `const char*`
    // would compare addresses.
    EXPECT_EQ(Game().TakeErrors().empty(), std::string_view(fault) == "cancel");
    EXPECT_FALSE(Get<platform::ICloudAuth>().CurrentUser());
    EXPECT_EQ(Level(), 7);
  }
}

TEST_F(SignInScenario, CancellingAtTheSavedGameSignsOutAndBackDoesNothing) {
  StartOnAnotherDevice();
  SignInWith(*this, "google");
  Wait(1s);
  Back();
  // This tap also proves that Back left the choice on the screen.
  Tap("found/sign_out");
  WaitForView(ViewEntityId::Home);
  EXPECT_FALSE(Get<platform::ICloudAuth>().CurrentUser());
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(Document("save-states")[data::UserData::HighestLevelKey], 7);
}

// Quitting is no choice: the next launch plays this installation's progress, signed out.
TEST_F(SignInScenario, QuittingAtTheSavedGameChoiceKeepsTheDevicesProgress) {
  StartOnAnotherDevice();
  SignInWith(*this, "google");
  Wait(1s);
  ASSERT_TRUE(Shows("found/keep"));
  Quit();

  StartAtHome();
  EXPECT_FALSE(Get<platform::ICloudAuth>().CurrentUser());
  EXPECT_FALSE(Profile().Connected());
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(SavedProfile()[data::UserData::HighestLevelKey], 3);
  EXPECT_EQ(Document("save-states")[data::UserData::HighestLevelKey], 7);
}

TEST_F(SignInScenario, KeepingTheSavedGameLoadsIt) {
  StartOnAnotherDevice();
  SignInWith(*this, "google");
  Wait(1s);
  Inspect("sign_in_found");
  EXPECT_EQ(TextOf("details/level"), "7");
  Tap("found/keep");
  // The profile is replaced some time after the tap; read too early, the level could still be this
  // installation's 3.
  WaitFor("the account's profile", [&] { return Profile().Connected(); });
  EXPECT_EQ(Level(), 7);
}

TEST_F(SignInScenario, OverwritingKeepsACopyAndLeavesNothingOfTheOldProfile) {
  StartOnAnotherDevice();
  SignInWith(*this, "google");
  Tap("found/overwrite");
  WaitForView(ViewEntityId::Home);
  EXPECT_TRUE(Profile().Connected());
  EXPECT_EQ(Level(), 3);
  // The name was set in the account's first profile and not in this one, so finding it here would
  // mean that the two were merged instead of replaced.
  EXPECT_FALSE(Document("save-states").Contains("player_name"));
  EXPECT_EQ(Document("save-states-override-backup")["player_name"], "Cloudy");
}

TEST_F(SignInScenario, AFailedOverwriteSignsOutAndKeepsBothProfiles) {
  StartOnAnotherDevice();
  Get<platform::Faults>().Set("cloud/read", "fail");
  SignInWith(*this, "google");
  Wait(1s);
  Inspect("sign_in_unread");
  EXPECT_FALSE(Shows("found/keep"));

  // The faults change over in this order so that first the saved game can't be read, which leads
  // to the `overwrite_unread` choice, and then the overwrite itself fails at its write.
  Get<platform::Faults>().Set("cloud/read", "off");
  Get<platform::Faults>().Set("cloud/write", "fail");
  Tap("overwrite_unread");
  WaitForView(ViewEntityId::Home);
  EXPECT_THAT(Game().TakeErrors(), Not(IsEmpty()));
  EXPECT_FALSE(Profile().Connected());
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(Document("save-states")[data::UserData::HighestLevelKey], 7);
}

}  // namespace
}  // namespace lorvane
