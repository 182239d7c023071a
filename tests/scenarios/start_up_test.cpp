/*
 * Follows launches from the loading screen to home and checks what the player meets there: saved
 * settings, the loading bar, pending popups, the header, the language, and what happens when the
 * cloud or a loading step fails. Most tests prepare a profile, start at home and read the screen
 * by element paths and texts. Several launch more than once, by quitting or by a restart inside
 * the running game, and the scene name "StartUp" tells them that loading is under way.
 */
#include "backend/sign_in/auth_controller.h"
#include "contracts/session/language_changed_stream.h"
#include "data/dates/chrono.h"
#include "data/words/corpus.h"
#include "driver/ui_elements.h"
#include "engine/host/host.h"
#include "platform/cloud/crash_reporter.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "shell/start_up/loading_screen.h"
#include "support/scenarios/board.h"
#include "support/scenarios/cloud.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using StartUpScenario = ScenarioTest;

// Throws from SetMetadata, so that a loading step that records metadata fails with a message the
// test can look for. ReportNonFatal does nothing, so reporting that failure here cannot throw a
// second time.
class BrokenCrashReporter final : public platform::ICrashReporter {
 public:
  void SetMetadata(std::string_view, std::string_view) override { throw std::runtime_error("out of order"); }
  std::string Metadata(std::string_view) const override { return {}; }
  void ReportNonFatal(const std::exception_ptr&) override {}
};

TEST_F(StartUpScenario, AReturningPlayerLandsAtHomeAndEveryChangeIsSavedWithItsFrame) {
  PrepareProfile(7);
  Inspect("loading");
  StartAtHome();
  // The profile holds the last level won, so 7 offers level 8.
  EXPECT_EQ(TextOf("main/play"), "Level 8");
  Inspect("home");

  Profile().SetMusicMuted(true);
  // One frame is all the change gets before it must be on disk.
  Wait(driver::Driver::FrameTime);
  EXPECT_EQ(SavedProfile()["vantor.app.music_muted"], Json(true));

  // The test lets no frame pass after this change, so it must still be written on the way out.
  Profile().SetEffectsMuted(true);
  Quit();
  EXPECT_EQ(SavedProfile()["vantor.app.effects_muted"], Json(true));
}

// Frames are sampled, so a step that ends in the frame of the next one is not seen. The last value is read
// once the screen has gone.
TEST_F(StartUpScenario, TheBarOnlyGrowsThroughTheLoadingSteps) {
  PrepareProfile(7);
  // Taken before the loop and kept, because the last value is read through it after the scene has
  // changed.
  const Ref<presentation::FilledSlicedImage> bar = Get<shell::LoadingScreen>().Fill;
  std::vector<float> seen;
  std::string picture;
  bool halfway = true;
  while (Game().SceneName() == "StartUp") {
    // Repeats are dropped: frames at 0, 0, 0.1, 0.1, 0.2 leave 0, 0.1, 0.2.
    if (seen.empty() || seen.back() != bar->FillAmount()) seen.push_back(bar->FillAmount());
    if (bar->GetSprite()) picture = bar->GetSprite().File().stem().string();
    // The exchange runs only once the bar has reached half, and turns the flag off, so the picture
    // is inspected a single time.
    if (bar->FillAmount() >= 0.5f && std::exchange(halfway, false)) Inspect("loading_halfway");
    Wait(driver::Driver::FrameTime);
  }
  // This may repeat the value before it; the check for order accepts equal neighbours.
  seen.push_back(bar->FillAmount());
  StartAtHome();
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::ranges::is_sorted(seen)) << testing::PrintToString(seen);
  EXPECT_EQ(seen.front(), 0.0f);
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_THAT(seen, Contains(0.5f));
  EXPECT_EQ(picture, "gauge_bar");
  // Below half the bar may stop only at these values, so 0.25 would fail. From half on, only the
  // order and the final 1 are checked.
  for (const float fill : seen) {
    if (fill < 0.5f) EXPECT_THAT((std::array{0.0f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f}), Contains(fill));
  }
}

// Three of home's checks have something to show; the side menu's tutorial, between them, ends the chain.
TEST_F(StartUpScenario, HomeShowsWhatIsPendingOneAtATime) {
  for (const bool menuExplained : {true, false}) {
    SCOPED_TRACE(menuExplained ? "menu explained" : "menu not yet explained");
    PrepareProfile(40, [&](data::UserData& profile) {
      profile.ADRemovalEnabled.SetValue(true);
      profile.SetLastSeenUpdateReward(0);
      profile.SetLastDailyBonusDisplayDate(0);
      // Counted from the game's own clock, not the real one: if today is day 20000, the player was
      // last active on day 19993, a week ago.
      profile.SetLastActivityDateInDays(data::Chrono::ToDays(Options.Now) - 7);
      profile.SetNavigationTutorialShown(menuExplained ? 1 : 0);
    });
    WaitForPopup("UpdateReward");
    Tap("card/collect");
    WaitForPopup("WelcomeBack");
    Back();
    if (menuExplained) {
      WaitForPopup("DailyBonus");
    } else {
      // The tutorial takes the place of the daily bonus, which must not follow in this visit
      // although it is just as due as in the first round.
      WaitForPopup("NavigationDrawerTutorial");
      Wait(0.5s);
      // The full path picks the button inside the tutorial's popup, not the header's own.
      Tap("NavigationDrawerTutorial/safe/strip/settings_place/face/settings");
      Wait(1s);
      Tap("top/close");
      WaitForView(ViewEntityId::Home);
      // Gives a further popup time to open; straight after arriving, an empty list would prove
      // little.
      Wait(2s);
      EXPECT_TRUE(Game().Popups().empty());
    }
    Quit();
  }
}

// Each of the header's controls that shows, with whether a tap reaches it.
std::map<std::string, bool> HeaderControls(ScenarioTest& player) {
  player.Wait(0.5s);
  std::map<std::string, bool> shown;
  for (const driver::UiElement& element : player.Game().Ui()) {
    for (const char* name : {"settings", "back", "dictionary", "help", "notifications", "event", "coins"}) {
      // The wallets sit one level deeper than the other controls, hence two patterns: "settings"
      // is found at strip/settings_place, "coins" at strip/wallets/coins_place. A control that
      // doesn't show gets no entry at all, so comparing whole maps also catches one too many.
      if (element.Path.ends_with(fmt::format("Header/safe/strip/{}_place/face/{}", name, name)) ||
          element.Path.ends_with(fmt::format("Header/safe/strip/wallets/{}_place/face/{}", name, name))) {
        shown[name] = element.Tappable;
      }
    }
  }
  return shown;
}

TEST_F(StartUpScenario, TheHeaderOffersWhatEachScreenAllows) {
  using Shown = std::map<std::string, bool>;
  // A collection event runs on this date, so its wallet comes with the coins where the screen has both.
  PrepareProfile(120, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  StartAtHome();
  Inspect("home_with_features");
  EXPECT_EQ(HeaderControls(*this), (Shown{{"settings", true}, {"event", true}, {"coins", true}}));

  Tap("Header/safe/strip/wallets/coins_place/face/coins");
  WaitForView(ViewEntityId::Shop);
  // In the shop the coins still show but take no tap, which is false here, not a missing entry.
  EXPECT_EQ(HeaderControls(*this), (Shown{{"back", true}, {"coins", false}}));
  Tap("Header/safe/strip/back_place/face/back");
  // Leaving the shop without buying brings up this popup, which has to be closed on the way home.
  WaitForPopup("ShopPostShop");
  Tap("card/close");
  WaitForView(ViewEntityId::Home);

  Tap("tiles/daily");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  EXPECT_EQ(HeaderControls(*this), (Shown{{"back", true}, {"help", true}, {"coins", true}}));
  Back();
  WaitForView(ViewEntityId::Home);

  Tap("badges");
  WaitForView(ViewEntityId::Badges);
  EXPECT_EQ(HeaderControls(*this), (Shown{{"back", true}, {"event", true}, {"coins", true}}));
  Back();
  WaitForView(ViewEntityId::Home);

  // The dictionary comes with the first word found.
  EnterLevel(*this);
  EXPECT_EQ(HeaderControls(*this), (Shown{{"settings", true}, {"event", true}, {"coins", true}}));
  TraceWord(*this, WordsToFind(*this).front());
  EXPECT_EQ(HeaderControls(*this),
            (Shown{{"settings", true}, {"dictionary", true}, {"event", true}, {"coins", true}}));
}

TEST_F(StartUpScenario, AnotherLanguageKeepsLevelAndCoins) {
  PrepareProfile(7, [](data::UserData& profile) { profile.SetAccountBalance(345); });
  StartAtHome();

  // Each round starts from the language of the one before. Polish is asked for but English is
  // played, so the label goes from "Niveau 8" back to "Level 8". Dutch and English share that
  // label, and only the corpus tells them apart.
  for (const auto& [asked, played, label] : {std::tuple(data::Language::Nl, data::Language::Nl, "Level 8"),
                                             {data::Language::Fr, data::Language::Fr, "Niveau 8"},
                                             {data::Language::Pl, data::Language::En, "Level 8"}}) {
    Get<contracts::ILanguageChangedStream>().AskChange(asked);
    // Without this wait, StartAtHome could take the old home, still on screen, for the new one.
    WaitFor("the restart", [&] { return Game().SceneName() == "StartUp"; });
    StartAtHome();
    EXPECT_EQ(Get<data::ICorpus>().Language(), played);
    EXPECT_EQ(TextOf("main/play"), label);
    EXPECT_EQ(Profile().AccountBalance(), 345);
  }
}

TEST_F(StartUpScenario, TheDevicesLanguageServesUnlessThePlayerChoseOneThatExists) {
  using enum data::Language;
  // An unknown choice such as "xx" gives way to the device's language: on a German device German
  // is played and "auto" is kept. Where the device's language isn't played either, the game falls
  // back on English; "ja" then keeps "auto", while "pl" has "en" written into the profile.
  for (const auto& [device, preferred, played, kept] : {std::tuple("de", "auto", De, "auto"),
                                                        {"de", "it", It, "it"},
                                                        {"de", "xx", De, "auto"},
                                                        {"ja", "auto", En, "auto"},
                                                        {"pl", "auto", En, "en"},
                                                        {"pl", "xx", En, "en"}}) {
    SCOPED_TRACE(fmt::format("device {}, preferred {}", device, preferred));
    // Set before the launch that is to use it; the quit at the end of the round lets the next one
    // launch with another.
    Options.Launch.Locale = device;
    PrepareProfile(7, [&](data::UserData& profile) { profile.SetPreferredLocale(preferred); });
    StartAtHome();
    EXPECT_EQ(Get<data::ICorpus>().Language(), played);
    EXPECT_EQ(Profile().PreferredLocale(), kept);
    Quit();
  }
}

TEST_F(StartUpScenario, WithoutTheCloudThePlayerGoesOnSignedOut) {
  PrepareProfile(7);
  StartAtHome();
  // The first start had a working cloud, so what changes now comes from the cloud being
  // unavailable.
  RestartWithCloud<UnavailableCloud>(*this);
  StartAtHome();
  EXPECT_EQ(TextOf("main/play"), "Level 8");
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("playing signed out")));
}

TEST_F(StartUpScenario, AFailedStepIsExplainedAndThePlayerCanQuit) {
  PrepareProfile(7);
  StartAtHome();
  // The first launch needs a working reporter, so the broken one is bound once home is reached,
  // and before the restart whose loading steps are to meet it.
  Game().Services().Root().Rebind<platform::ICrashReporter>(std::make_shared<BrokenCrashReporter>());
  Get<backend::AuthController>().Restart();

  WaitFor("the apology", [&] { return Shows("failure/quit"); });
  Inspect("loading_failed");
  EXPECT_FALSE(Shows("bar"));
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("out of order")));
  Tap("failure/quit");
  // The tap may have ended the game already or merely asked for it. The host is consulted only if
  // the game hasn't quit yet.
  EXPECT_TRUE(Game().HasQuit() || Game().GetHost().Lifecycle().IsQuitRequested());
}

}  // namespace

}  // namespace lorvane
