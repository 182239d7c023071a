/*
 * Plays the game through launches, absences and popups and checks what each one shows, pays and
 * logs. A scenario sets up a profile, settings or faults, drives the game by taps and waits, then
 * reads the profile, the popups or the journal. Quit closes the game, if asked for a stretch of
 * days, and the next step that needs the game finds it launched again. Profile and settings
 * therefore have to be in place before the launch that is meant to see them.
 */
#include "engagement/rating/rate_application_popup.h"
#include "platform/faults.h"
#include "support/scenarios/languages.h"
#include "support/scenarios/ornaments.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view StorePage = "https://store.example.com/lorvane";

class EngagementScenario : public ScenarioTest {
 protected:
  // The seed names two version numbers, and the scenarios place the player around them: 1100 is
  // below both and must update, 1250 lies between them and may put it off, 1300 equals the second
  // and goes on to home.
  void PlayVersion(int version) {
    PrepareProfile(5);
    WriteFile("seed.json", Json::Object{{"update", "1200\n1300"}});
    SetSettings({{"server_seed", "seed.json"}, {"version_code", version}});
  }

  void Rate(int stars) {
    // An earlier call in the same scenario leaves the flag set, and the last expectation would
    // then hold without proving that this rating was recorded.
    Profile().SetGameRated(false);
    Get<engagement::RateApplicationPopupFlowEntity>().Display();
    WaitForPopup("RateApplication");
    Wait(0.5s);
    Inspect("rate_locked");
    EXPECT_FALSE(Game().Element("card/confirm").Tappable);
    Tap(fmt::format("star_{}", stars));
    Wait(0.5s);
    Inspect(fmt::format("rate_{}", stars));
    Tap("card/confirm");
    WaitForView(ViewEntityId::Home);
    EXPECT_TRUE(Profile().GameRated());
  }
};

TEST_F(EngagementScenario, DaysAwayEarnCoinsAndCansOnce) {
  // The balance starts at zero, so exactly 100 afterwards means the gift came once. The cans are
  // compared with their earlier balance, since the setup leaves that number alone.
  PrepareProfile(5, [](data::UserData& profile) {
    profile.SetAccountBalance(0);
    profile.SetWateringCanUnlocked(true);
  });
  StartAtHome();
  const std::int64_t cans = Profile().Item5Balance();
  Quit(std::chrono::days(7));

  WaitForPopup("WelcomeBack");
  Inspect("welcome_back");
  EXPECT_EQ(TextOf("gifts/coins/amount"), "+ 100");
  Back();
  WaitForView(ViewEntityId::Home);
  EXPECT_EQ(Profile().AccountBalance(), 100);
  EXPECT_EQ(Profile().Item5Balance(), cans + 10);
}

TEST_F(EngagementScenario, TheWelcomeBackCardOpensWithASprigTuckedBehindEachUpperCorner) {
  PrepareProfile(5);
  StartAtHome();
  Quit(std::chrono::days(7));
  WaitForPopup("WelcomeBack");

  // The leaves unfold one by one as the card comes in, each to its full size.
  const auto unfolded = [&] {
    const OrnamentLook look = LookAtOrnament(*this, "WelcomeBackPopup");
    return look.Pictures.size() == 6 &&
           std::ranges::all_of(look.Pictures, [](const auto& leaf) { return leaf.Object->Scale().x == 1; });
  };
  // Has to be read right after the popup opens, while the leaves are still short of full size.
  EXPECT_FALSE(unfolded());
  WaitFor("the sprigs to unfold", unfolded, 2s);
  const OrnamentLook look = LookAtOrnament(*this, "WelcomeBackPopup");
  EXPECT_TRUE(look.ReachesPastTheCard());
  EXPECT_EQ(look.OrnamentOrder, look.CardOrder - 1) << "drawn just behind the card";
  Inspect("welcome_back_sprigs");
  // A wide window keeps them on the card's corners.
  Game().Resize({1280, 720});
  Wait(0.1s);
  const OrnamentLook wide = LookAtOrnament(*this, "WelcomeBackPopup");
  EXPECT_TRUE(wide.ReachesPastTheCard());
  Inspect("welcome_back_sprigs_wide");

  // They take no tap.
  Tap("collect");
  WaitForView(ViewEntityId::Home);
}

TEST_F(EngagementScenario, AnUpdateIsRewardedOnce) {
  PrepareProfile(5, [](data::UserData& profile) {
    profile.SetAccountBalance(0);
    profile.SetLastSeenUpdateReward(0);
  });
  WaitForPopup("UpdateReward");
  Inspect("update_reward");
  Tap("card/collect");
  WaitForView(ViewEntityId::Home);
  // A second launch gives the reward a chance to come again; the balance would then be 200.
  Quit();
  StartAtHome();
  EXPECT_EQ(Profile().AccountBalance(), 100);
}

TEST_F(EngagementScenario, APlayerStillInTheTutorialIsOwedNoUpdateReward) {
  PrepareProfile(1, [](data::UserData& profile) {
    profile.SetAccountBalance(0);
    profile.MainTutorialStep.SetValue(0);
    profile.SetLastSeenUpdateReward(0);
  });
  Wait(5s);
  EXPECT_THAT(Game().Popups(), testing::Not(testing::Contains("UpdateReward")));
  // The update is marked as seen without being paid, so the next launch has nothing to owe either.
  EXPECT_GT(Profile().LastSeenUpdateReward(), 0);
  Quit();
  Wait(5s);
  EXPECT_THAT(Game().Popups(), testing::Not(testing::Contains("UpdateReward")));
  EXPECT_EQ(Profile().AccountBalance(), 0);
}

TEST_F(EngagementScenario, AMandatoryUpdateCannotBePutOff) {
  PlayVersion(1100);
  WaitForPopup("UpdateNeeded");
  Inspect("update_mandatory");
  EXPECT_EQ(Journal("show_update_popup").at(0)["params"][0]["value_string"], "mandatory");
  EXPECT_FALSE(Shows("card/later"));
  Tap("card/continue");
  // Gives the popup time to close, which it must not do: after the visit to the store it still
  // stands in the way.
  Wait(2s);
  EXPECT_THAT(Journal(StorePage), SizeIs(1));
  EXPECT_THAT(Game().Popups(), ElementsAre("UpdateNeeded"));
}

TEST_F(EngagementScenario, AnOptionalUpdateCan) {
  PlayVersion(1250);
  WaitForPopup("UpdateNeeded");
  Inspect("update_optional");
  Tap("card/later");
  WaitForView(ViewEntityId::Home);

  Quit();
  PlayVersion(1300);
  StartAtHome();
}

TEST_F(EngagementScenario, ASilentServerHoldsUpTheLaunchForASecondAtMost) {
  PrepareProfile(5);
  Get<platform::Faults>().Set("server", "silent");
  // One second of patience with the server, and 0.2s for the scene to change.
  Wait(1.2s);
  EXPECT_EQ(Game().SceneName(), "Game");

  // Quitting abandons the requests that are still waiting.
  Game().Quit();
  // Each accepts an empty list too, so this rules out other errors rather than asking for a
  // canceled one.
  EXPECT_THAT(Game().TakeErrors(), testing::Each(HasSubstr("canceled")));
}

TEST_F(EngagementScenario, OnlyFiveStarsOpenTheReviewOrElseTheStorePage) {
  PrepareProfile(5);
  StartAtHome();
  Rate(4);
  EXPECT_THAT(Journal("-review"), IsEmpty());
  Rate(5);
  EXPECT_THAT(Journal("launch-review"), SizeIs(1));
  EXPECT_THAT(Journal(StorePage), IsEmpty());

  // With the review request failing, the same five stars fall back to the store page and log one
  // error.
  Get<platform::Faults>().Set("app-store/request-review", "fail");
  Rate(5);
  EXPECT_THAT(Journal(StorePage), SizeIs(1));
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("requestReviewOperation")));
}

TEST_F(EngagementScenario, QuittingLeavesAReminder) {
  PrepareProfile(5);
  SetRemoteConfig({{"notification_trigger_probability_percents", 100}});
  StartAtHome();
  Wait(1s);
  Quit();
  EXPECT_THAT(Journal("The letters miss you!"), SizeIs(1));

  // And the next launch takes them back.
  const std::size_t cancelled = Journal("cancel-scheduled").size();
  StartAtHome();
  EXPECT_THAT(Journal("cancel-scheduled"), SizeIs(cancelled + 1));
}

class EngagementLanguages : public EngagementScenario, public testing::WithParamInterface<const char*> {};

// The two gifts that carry their own figures, and so are not among the popups opened bare.
TEST_P(EngagementLanguages, TheGiftsHoldTheirTexts) {
  // The locale goes into both the launch options and the profile, ahead of the first step that
  // needs the game.
  Options.Launch.Locale = GetParam();
  PrepareProfile(5, [](data::UserData& profile) {
    profile.SetPreferredLocale(GetParam());
    profile.SetWateringCanUnlocked(true);
    profile.SetLastSeenUpdateReward(0);
  });
  WaitForPopup("UpdateReward");
  InspectNarrowAndWide(*this, "update_reward", GetParam());
  Tap("card/collect");
  WaitForView(ViewEntityId::Home);
  Quit(std::chrono::days(7));
  WaitForPopup("WelcomeBack");
  InspectNarrowAndWide(*this, "welcome_back", GetParam());
}

INSTANTIATE_TEST_SUITE_P(In, EngagementLanguages, testing::ValuesIn(GameLanguages));

}  // namespace
}  // namespace lorvane
