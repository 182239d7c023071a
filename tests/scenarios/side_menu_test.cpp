/*
 * Opens the side menu over home or a level and checks what each entry does to the view, the
 * popups, the profile and the journal. The fixture prepares a player at level 5; a test that needs
 * another state prepares the profile again before its first launch. What leaves the game, such as
 * web pages, mails and shared texts, is looked up in the journal. Settings are checked again after
 * a restart, or after the one that a new language brings.
 */
#include "support/scenarios/side_menu.h"

#include "engine/host/host.h"
#include "engine/text/localization.h"
#include "navigation/views/i_navigation_manager.h"
#include "support/scenarios/board.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class SideMenuScenario : public ScenarioTest {
 protected:
  SideMenuScenario() { PrepareProfile(5); }

  // The menu pauses navigation while it is open, so this tells whether closing it has handed
  // control back.
  bool IsNavigationPaused() { return Get<navigation::INavigationManager>().IsPaused(); }
};

TEST_F(SideMenuScenario, BackClosesTheMenuAndDoesNothingElse) {
  StartAtHome();
  OpenSideMenu(*this);
  Inspect("side_menu");
  EXPECT_TRUE(IsNavigationPaused());
  EXPECT_TRUE(Shows("shortcuts/shop"));
  // Home is missing because the menu was opened there, the collection and the avatar because they
  // are not unlocked.
  for (const char* hidden :
       {"shortcuts/home", "shortcuts/collection", "shortcuts/avatar", "delete_account", "vibrations"}) {
    EXPECT_FALSE(Shows(hidden)) << hidden;
  }

  Back();
  Wait(1s);
  EXPECT_FALSE(Shows("shortcuts/shop"));
  EXPECT_FALSE(IsNavigationPaused());
  EXPECT_THAT(Game().Popups(), IsEmpty());
}

TEST_F(SideMenuScenario, UnlockedFeaturesJoinTheShortcuts) {
  StartAtHome();
  // Changed in the running game, before the menu opens: it need not be restarted to list them.
  Profile().CollectiblesUnlocked.SetValue(true);
  Profile().LeaderboardUnlocked.SetValue(true);
  OpenSideMenu(*this);
  Inspect("side_menu_unlocked");
  EXPECT_TRUE(Shows("shortcuts/collection"));
  EXPECT_TRUE(Shows("shortcuts/avatar"));
}

TEST_F(SideMenuScenario, BackAtHomeAsksBeforeQuittingAndInALevelDoesNothing) {
  StartAtHome();
  EnterLevel(*this);
  Back();
  Wait(0.5s);
  EXPECT_EQ(Game().View(), ViewEntityId::Game);
  // No question is asked on a board; the way home is the menu's shortcut.
  EXPECT_TRUE(Game().Popups().empty());
  OpenSideMenu(*this);
  Tap("shortcuts/home");
  WaitForView(ViewEntityId::Home);

  Back();
  WaitForPopup("Quit");
  Inspect("quit");
  // A second Back closes the question and stays in the game.
  Back();
  WaitForView(ViewEntityId::Home);

  Back();
  WaitForPopup("Quit");
  Tap("choices/confirm");
  // The game may have quit within the tap or still have the request before it; both count.
  EXPECT_TRUE(Game().HasQuit() || Game().GetHost().Lifecycle().IsQuitRequested());
}

TEST_F(SideMenuScenario, AnOldHandIsShownTheMenuOnce) {
  // As if the menu's tutorial had never been shown to a player who is already at level 5.
  PrepareProfile(5, [](data::UserData& profile) { profile.SetNavigationTutorialShown(0); });
  WaitForPopup("NavigationDrawerTutorial");
  Wait(0.5s);
  Inspect("side_menu_tutorial");
  // The path starts at the popup, so the tap goes to the settings button within the tutorial.
  Tap("NavigationDrawerTutorial/safe/strip/settings_place/face/settings");
  Wait(1s);
  Tap("top/close");
  WaitForView(ViewEntityId::Home);

  Quit();
  // No expectation follows: reaching home is what the second start has to show.
  StartAtHome();
}

TEST_F(SideMenuScenario, TheSwitchesSurviveARestart) {
  StartAtHome();
  OpenSideMenu(*this);
  Tap("music_row/music");
  Wait(0.5s);
  EXPECT_TRUE(Profile().MusicMuted());
  EXPECT_FALSE(Profile().EffectsMuted());

  Quit();
  StartAtHome();
  OpenSideMenu(*this);
  // The same tap now turns the music on again. Had the restart lost the setting, it would mute the
  // music and the check below would fail.
  Tap("music_row/music");
  Tap("effects_row/effects");
  Wait(0.5s);
  EXPECT_FALSE(Profile().MusicMuted());
  EXPECT_TRUE(Profile().EffectsMuted());
}

TEST_F(SideMenuScenario, ALanguageIsConfirmedByItsOwnNameAndRestartsTheGame) {
  StartAtHome();
  ChooseInSideMenu(*this, "language");
  WaitForPopup("LanguageSelection");
  Inspect("languages");
  EXPECT_FALSE(Shows("languages/pl"));
  Tap("languages/fr");
  WaitForPopup("LanguageConfirmation");
  Tap("choices/cancel");
  // Cancelling leads back to the list, where another language can be chosen.
  WaitForPopup("LanguageSelection");

  Tap("languages/de");
  WaitForPopup("LanguageConfirmation");
  Inspect("language_confirmation");
  EXPECT_THAT(TextOf("card/message"), HasSubstr("Deutsch"));
  Tap("choices/confirm");
  // Confirming restarts the game by itself, so the test waits for home without quitting.
  WaitForView(ViewEntityId::Home);
  EXPECT_EQ(Get<Localization>().SelectedLocale(), "de");
  // The language changes, but the progress stays.
  EXPECT_EQ(Profile().HighestUnlockedMainLevel.Value(), 5);
  OpenSideMenu(*this);
  Inspect("side_menu_de");
}

TEST_F(SideMenuScenario, HelpOpensTheFaqAndWritesToSupport) {
  StartAtHome();
  ChooseInSideMenu(*this, "help");
  WaitForPopup("SettingsHelp");
  Inspect("help");
  Tap("card/faq");
  EXPECT_THAT(Journal("https://www.example.com/lorvane/faq/en"), SizeIs(1));

  Tap("card/mail");
  const Json mail = Journal("Lorvane Support").at(0);
  EXPECT_EQ(mail["to"], "support@example.com");
  EXPECT_THAT(mail["body"].Text(),
              HasSubstr("\nApp ID:com.vantor.lorvane\nhighest_level:5\nlevel_index:5\n"));
  EXPECT_THAT(mail["body"].Text(), HasSubstr("\nUserId:" + Profile().UserId()));

  // With the mail composer failing, the same button falls back to a mailto link. Its body is
  // percent-encoded: %0A is a line break and %3A a colon.
  Get<platform::Faults>().Set("device/mail", "fail");
  Tap("card/mail");
  EXPECT_THAT(Journal("mailto:support@example.com?body=--%0ADevice%3A"), SizeIs(1));
}

TEST_F(SideMenuScenario, RatePrivacyAndShareLeaveTheGame) {
  // Starts unrated, so that the flag checked below can only come from the tap.
  PrepareProfile(5, [](data::UserData& profile) { profile.SetGameRated(false); });
  StartAtHome();
  ChooseInSideMenu(*this, "rate");
  EXPECT_TRUE(Profile().GameRated());
  EXPECT_THAT(Journal("https://store.example.com/lorvane"), SizeIs(1));

  ChooseInSideMenu(*this, "privacy");
  EXPECT_THAT(Journal("/privacy-policy"), SizeIs(1));

  ChooseInSideMenu(*this, "share");
  WaitForPopup("SimpleMessageNormal");
  const std::string text = Journal(R"("share")").at(0)["text"].Text();
  // One text serves both kinds of phone, so it carries the links to both stores.
  EXPECT_THAT(text, testing::AllOf(HasSubstr("apps.example.com"), HasSubstr("store.example.com")));
}

}  // namespace
}  // namespace lorvane
