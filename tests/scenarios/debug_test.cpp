/*
 * These scenarios drive the running game through its debug console and its named debug options,
 * then compare the profile, the views, the journal and the logged errors with what the option
 * should have done. An option is reached either by tapping its row in the console, which takes a
 * tap gesture and a code, or directly through Game().Option, which answers with the option's value
 * as text. Settings, remote config and profile edits come before StartAtHome, so that the game
 * starts with them. Most checks need a pause first, because popups, saves and service calls finish
 * some time after the call that began them.
 */
#include "collections/avatars/avatar_configuration.h"
#include "contracts/session/debug_settings.h"
#include "data/puzzle/level_design_data.h"
#include "debug/auto_play/auto_play_controller.h"
#include "debug/options/debug_options_controller.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/binding.h"
#include "hud/screens/home_view_exposer.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/backgrounds/background_exposer.h"
#include "support/scenarios/board.h"

namespace lorvane {
namespace {

// The shared starting point is a profile at level index 9 with ads removed. Tests below count from
// that index, and those that leave the balance alone expect it to stay at 200.
class DebugScenario : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    PrepareProfile(9, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  }

  // Taps the centre of the debug area and reports whether the console's close button shows half a
  // second later. WorldToScreen and Press measure height from opposite edges, so y is flipped: on
  // a screen 1200 pixels high, a point at y 1100 is pressed at y 100.
  bool GestureOpensConsole(int taps) {
    const Vec2 logo = Get<Screen>().WorldToScreen(Get<hud::HomeViewExposer>().debugArea->WorldCenter());
    for (int tap = 0; tap < taps; ++tap) {
      Game().Press({logo.x, static_cast<float>(Get<Screen>().PixelSize().y) - logo.y});
      Game().Release();
    }
    Wait(0.5s);
    return Shows("DebugConsole/card/close");
  }
  // Names no field, so the text goes to whatever is taking input. Call it only once
  // GestureOpensConsole has returned true.
  void Submit(std::string_view text) {
    Game().Type(text);
    Game().Enter();
    Wait(0.1s);
  }
  void Reload() {
    Game().Option("ReloadGame");
    // Waiting for the start scene first keeps StartAtHome from being satisfied by the home view
    // that was up before the reload.
    WaitFor("the loading screen", [&] { return Game().SceneName() == "StartUp"; });
    StartAtHome();
  }
};

TEST_F(DebugScenario, WithoutACodeTheConsoleStaysShut) {
  StartAtHome();
  EXPECT_FALSE(GestureOpensConsole(20));
}

TEST_F(DebugScenario, TwentyTapsAndTheCodeOpenTheConsole) {
  SetSettings({{"debug_console_code", "2468"}});
  StartAtHome();
  // One tap short of twenty must leave the console shut. The next call then makes a full twenty of
  // its own.
  EXPECT_FALSE(GestureOpensConsole(19));
  ASSERT_TRUE(GestureOpensConsole(20));
  Submit("1357");
  EXPECT_FALSE(Shows("pages/page"));

  ASSERT_TRUE(GestureOpensConsole(20));
  Submit("2468");
  EXPECT_EQ(TextOf("pages/page"), "Console");
  // Five steps on from the "Console" page lies the page with both rows tapped below. The number
  // follows the order of the pages, so a page added before that one changes it.
  for (int page = 0; page < 5; ++page) Tap("pages/next");
  Tap("AllowLockedPuzzleAccess/value");
  Tap("GoToLastLevel/run");
  Wait(0.5s);
  Inspect("debug_console");
  EXPECT_TRUE(Get<contracts::DebugSettings>().AllowLockedPuzzleAccess);
  // Levels are numbered from zero: with 2012 levels the last one is 2011.
  EXPECT_EQ(Profile().HighestUnlockedMainLevel.Value(), Get<data::LevelDesignData>().nbLevel - 1);

  std::string numbered;
  // Takes one step per category, starting five pages in, and picks up the label at whichever stop
  // shows it. If no stop does, the check after the loop fails.
  for (std::size_t page = 0; page < Get<debug::DebugOptionsController>().Options().Categories().size();
       ++page) {
    Tap("pages/next");
    Inspect(fmt::format("debug_page_{}", page));
    if (Shows("Cheat7ConsecutiveDaysLogin/name")) numbered = TextOf("Cheat7ConsecutiveDaysLogin/name");
  }
  // A row's label is the option's name split before each capital and around the digit.
  EXPECT_EQ(numbered, "Cheat 7 Consecutive Days Login");
  Game().Back();
  EXPECT_FALSE(Shows("pages/page"));
  WaitForView(ViewEntityId::Home);
}

TEST_F(DebugScenario, TheProfilePageShowsEachValueAsItStoodWhenTheRowWasMade) {
  SetSettings({{"debug_console_code", "2468"}});
  StartAtHome();
  Profile().SetUserRandomKey(77);
  Profile().SetMusicMuted(true);
  ASSERT_TRUE(GestureOpensConsole(20));
  Submit("2468");
  Tap("pages/next");
  Wait(0.1s);
  EXPECT_EQ(TextOf("pages/page"), "Profile");
  Inspect("debug_profile");
  EXPECT_EQ(TextOf("UserId/name"), "UserId");
  EXPECT_EQ(TextOf("UserId/text"), Profile().UserId());
  // The type of a value picks the one widget its row shows: text for UserId, a number for
  // UserRandomKey and a toggle for MusicMuted.
  EXPECT_FALSE(Shows("UserId/number"));
  EXPECT_EQ(TextOf("UserRandomKey/number"), "77");
  EXPECT_FALSE(Shows("UserRandomKey/text"));

  // Music was muted when the page was built and is turned on only now, before the row is scrolled
  // into view. The slider must still read 1, which shows that rows take their value with the page
  // and not when they come into sight.
  Profile().SetMusicMuted(false);
  // The pointer has to be over the list for the wheel to scroll it. The loop stops as soon as the
  // row shows, or after 30 turns.
  Game().Move({270, 600});
  for (int turn = 0; turn < 30 && !Shows("MusicMuted/toggle"); ++turn) {
    Game().Wheel(-1);
    Wait(0.1s);
  }
  EXPECT_EQ(Game().Element("MusicMuted/toggle").Object->Get<Slider>()->Value(), 1);
  EXPECT_FALSE(Shows("MusicMuted/text"));
}

TEST_F(DebugScenario, EveryOptionIsListedAndCanBeRead) {
  StartAtHome();
  const debug::OptionList& options = Get<debug::DebugOptionsController>().Options();
  // Exact totals, so adding or removing an option or a category means changing these two numbers
  // as well.
  EXPECT_EQ(options.All().size(), 134U);
  EXPECT_EQ(options.Categories().size(), 28U);
  for (const debug::Option& option : options.All()) {
    // Find gives one address per name. If two options shared a name, at least one of them would
    // compare unequal to the result.
    EXPECT_EQ(options.Find(option.Name), &option) << option.Name << " is declared twice";
    // Each writable option is handed its own current value, so whatever text Read produces must
    // also be accepted by Write and come back the same.
    if (option.Write) EXPECT_EQ(Game().Option(option.Name, option.Read()), option.Read());
  }
}

TEST_F(DebugScenario, ValuesOutOfRangeAreIgnored) {
  SetRemoteConfig({{"first_level_for_league_event", 0}});
  StartAtHome();
  WaitFor("the team service", [&] { return Game().Option("TeamState") == "Online"; });
  // Counted once the service is online, so that the check further down sees just the calls caused
  // by the writes.
  const std::size_t levelsSent = Journal("/TeamMember/SetLevel").size();
  // The rows run in order against one game, and a refused value must leave what an earlier row
  // stored: after "3", both "-1" and "999999" still read "3", and "yesterday" still reads the date
  // before it. A list is filtered item by item, so "0 wide  2" loses the zero and the word and
  // keeps "2".
  const struct {
    const char *Name, *Written, *Read;
  } cases[] = {
      {"LevelSelection", "3", "3"},
      {"LevelSelection", "-1", "3"},
      {"LevelSelection", "999999", "3"},
      {"MinimumPuzzleWidth", "0", "5"},
      {"AcceptedArrangementSizeMultiplier", "0.9", "1.33"},
      {"WithoutCrossWordMaxGapWidthList", "0 wide  2", "2"},
      {"WithoutCrossWordMaxGapWidthList", "", "1"},
      {"LastRegisterEvent", "3/4/2026", "3/4/2026"},
      {"LastRegisterEvent", "yesterday", "3/4/2026"},
  };
  for (const auto& [name, written, read] : cases) EXPECT_EQ(Game().Option(name, written), read) << name;
  // Selecting a level moves these two profile fields with it, and the refused selections must not
  // have touched them.
  EXPECT_EQ(Profile().NextLevelForInterstitial(), 3);
  EXPECT_EQ(Profile().LastPlayedMainLevel.Value(), 3);
  // The team hears of the one level that was kept.
  Wait(1s);
  EXPECT_EQ(Journal("/TeamMember/SetLevel").size(), levelsSent + 1);
  // Text that is no boolean raises an error, unlike the out-of-range numbers above, which are
  // dropped silently.
  EXPECT_THROW(Game().Option("DontSave", "perhaps"), driver::DriverError);
}

TEST_F(DebugScenario, SettingsOutlastAReloadButNotALaunch) {
  StartAtHome();
  // The landscape changes at once, under the player's eyes.
  const auto landscape = [&] {
    std::vector<std::filesystem::path> files;
    // Gathers the files of the images now visible, so that two moments can be compared as plain
    // lists.
    for (const auto& image : Get<presentation::BackgroundExposer>().Object().GetAllInChildren<Image>())
      if (image->IsActiveAndEnabled()) files.push_back(image->GetSprite().File());
    return files;
  };
  // Taken while the theme is still automatic. The comparison below holds only if that theme looks
  // different from the default one.
  const auto seasonal = landscape();
  Game().Option("HomeBackgroundTheme", "Default");
  Wait(1s);
  EXPECT_NE(landscape(), seasonal);
  Reload();
  EXPECT_EQ(Game().Option("CurrentHomeBackgroundTheme"), "default");

  Game().Option("DontSave", "true");
  // Taken after saving is switched off. The level change that follows lives in memory alone, so
  // the stored profile must still match a second later.
  const Json saved = SavedProfile();
  Game().Option("LevelSelection", "3");
  Wait(1s);
  EXPECT_EQ(SavedProfile(), saved);

  // A full quit, unlike the reload above, puts the options back to their starting values.
  Quit();
  StartAtHome();
  EXPECT_EQ(Game().Option("DontSave"), "false");
  EXPECT_EQ(Game().Option("HomeBackgroundTheme"), "Auto");
}

TEST_F(DebugScenario, OneUnpauseUndoesAnyNumberOfPauses) {
  StartAtHome();
  // If pauses were counted, the single Unpause would leave one standing and the last check would
  // fail.
  for (const char* action : {"Pause", "Pause"}) Game().Option(action);
  EXPECT_TRUE(Get<navigation::INavigationManager>().IsPaused());
  Game().Option("Unpause");
  EXPECT_FALSE(Get<navigation::INavigationManager>().IsPaused());
}

TEST_F(DebugScenario, APopupThatLacksItsDataSaysSoAndPaysNothing) {
  StartAtHome();
  Game().Option("PopupToDisplay", "WelcomeBack");
  Game().Option("DisplayPopup");
  Wait(1s);
  WaitForView(ViewEntityId::Home);
  // The popup never stays up: the game returns to the home view and logs the reason.
  EXPECT_THAT(Game().TakeErrors(), testing::Contains(testing::HasSubstr("No data")));
  EXPECT_EQ(Profile().AccountBalance(), 200);
}

TEST_F(DebugScenario, EachDailyBonusShownFromTheConsolePaysOnce) {
  // Starting from zero makes the balance equal to the rewards paid.
  PrepareProfile(9, [](data::UserData& profile) { profile.SetAccountBalance(0); });
  StartAtHome();
  const std::int64_t shownBefore = Profile().LastDailyBonusDisplayDate();
  auto& debugging = Get<debug::DebugOptionsController>();
  // Opens the gift and backs out in two steps, with pauses for the screens to settle. The last
  // wait comes before the balance is read by the caller.
  const auto collect = [&] {
    WaitForPopup("DailyBonus");
    Tap("gift/open");
    Wait(1.5s);
    Back();
    Wait(1.5s);
    Back();
    WaitForView(ViewEntityId::Home);
    Wait(3s);
  };
  debugging.ShowDailyBonusPopup(modes::DailyBonusType::CoinsReward3);
  collect();
  EXPECT_EQ(Profile().AccountBalance(), 15);
  // The console's popup list keeps the reward last forced.
  Game().Option("PopupToDisplay", "DailyBonus");
  Game().Option("DisplayPopup");
  collect();
  // The second showing pays the same 15 coins again, 15 + 15 = 30, while the date of the last real
  // display stays as it was.
  EXPECT_EQ(Profile().AccountBalance(), 30);
  EXPECT_EQ(Profile().LastDailyBonusDisplayDate(), shownBefore);
}

TEST_F(DebugScenario, ChestsOpenWithThePiecesGiven) {
  StartAtHome();
  const auto specials =
      Get<collections::AvatarConfiguration>().OfCategory(collections::AvatarCategory::Special);
  // The first entry is read on the next line, so an empty category has to end the test here.
  ASSERT_FALSE(specials.empty());
  Get<debug::DebugOptionsController>().ShowAvatarUnlocked({{.Avatar = specials[0], .Count = 1}}, 1);
  WaitForPopup("LeaderboardUnlockChest");
  Wait(2s);
  Inspect("debug_chest");
  EXPECT_TRUE(Shows("specials/slot/pieces"));
  Tap("collect");
  WaitForView(ViewEntityId::Home);
}

TEST_F(DebugScenario, TheRackHintRefundIsNotPaidAgain) {
  PrepareProfile(9, [](data::UserData& profile) {
    profile.SetItem4Balance(7);
    profile.SetRackHintRefunded(false);
  });
  // The refund popup comes up unasked at the start, so it is dealt with before the home view is
  // awaited.
  WaitForPopup("RackHintRefund");
  Back();
  WaitForView(ViewEntityId::Home);
  // The refund must have landed before the balance is noted, or the final comparison would count
  // it as a second payment.
  Wait(5s);
  const auto refunded = Profile().AccountBalance();

  Game().Option("PopupToDisplay", "RackHintRefund");
  Game().Option("DisplayPopup");
  Wait(2s);
  Game().Back();
  Wait(5s);
  EXPECT_THAT(Game().TakeErrors(), testing::Contains(testing::HasSubstr("No refund")));
  EXPECT_EQ(Profile().AccountBalance(), refunded);
}

TEST_F(DebugScenario, TeamOptionsFollowAndForceTheState) {
  SetRemoteConfig({{"first_level_for_league_event", 0}});
  StartAtHome();
  WaitFor("the team service", [&] { return Game().Option("TeamState") == "Online"; });
  // The tab group is "None" until the team view has been opened.
  EXPECT_EQ(Game().Option("CurrentTeamTabGroupId"), "None");
  Game().Option("GoToTeam");
  WaitForView(ViewEntityId::Team);
  EXPECT_EQ(Game().Option("CurrentTeamTabGroupId"), "NotInATeam");

  Game().Option("DebugServiceUpdateServerMaintenance");
  EXPECT_EQ(Game().Option("TeamState"), "ServerMaintenance");
  // Quitting refreshes the state, which replaces the forced maintenance with the service's real
  // answer.
  Game().Option("QuitTeam");
  WaitFor("the refresh", [&] { return Game().Option("TeamState") == "Online"; }, 1s);

  Game().Option("OpenLeagueEndTournamentPopup");
  WaitForPopup("LeagueEndTournament");
  EXPECT_EQ(TextOf("coins_prize/amount"), "+13");
  Inspect("debug_league_end");
  // The made-up result is claimed from the real service, which knows nothing of it.
  Tap("continue");
  WaitForPopup("SimpleMessageNormal");
  // Exactly one error is allowed here.
  EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("NotInTeam")));
  Tap("card/ok");
  // With the first popup still listed, the next wait for the same name could succeed too early.
  WaitFor("the popups to close", [&] { return Game().Popups().empty(); });

  Game().Option("LeagueCoinsRewardDisplayOverride", "300");
  Game().Option("OpenLeagueEndTournamentPopup");
  WaitForPopup("LeagueEndTournament");
  // The override is not displayed as written: 300 gives "+10", where the popup read "+13" without
  // it.
  EXPECT_EQ(TextOf("coins_prize/amount"), "+10");
}

TEST_F(DebugScenario, AFakePurchaseCreditsNothing) {
  StartAtHome();
  // A number above the maximum is lowered to it, so writing 99 reads back as the maximum.
  EXPECT_EQ(Game().Option("ProductNumberForFakeDisplayProductPurchased", "99"),
            Game().Option("MaxProductNumberForFakeDisplayProductPurchased"));
  for (const char* category :
       {"Bundles", "Products", "SpecialOffers", "WateringCanProducts", "StopAds", "PiggyBank"}) {
    Game().Option("ShopProductTypeForFakeDisplayProductPurchased", category);
    Game().Option("DisplayFakeProductPurchased");
    WaitForPopup("ShopPurchaseCompleted");
    Tap("card/close");
    WaitForView(ViewEntityId::Home);
  }
  EXPECT_EQ(Profile().AccountBalance(), 200);
}

TEST_F(DebugScenario, TheAutomaticPlayerWinsLevelsUntilItIsStopped) {
  StartAtHome();
  // The controller is bound in a container of the test's own that is given the game's services.
  // The container must outlive the reference resolved from it.
  Container tools(&Game().Services());
  BindController<debug::AutoPlayController>(tools);
  tools.Start();
  auto& player = tools.Resolve<debug::AutoPlayController>();
  player.LaunchAutoPlay(0);
  player.LaunchAutoPlay(4);

  EnterLevel(*this);
  // The profile starts at index 9, so one win unlocks 10.
  WaitFor("the win", [&] { return Profile().HighestUnlockedMainLevel.Value() == 10; }, 60s);
  player.CancelAutoPlay();
  WaitFor("the next level", [&] { return Game().Level()->OverallIndex() == 10; }, 60s);
  // A player still running would find words in this time. All words left to find means it really
  // stopped.
  Wait(15s);
  EXPECT_EQ(WordsToFind(*this).size(), Game().Level()->Words().size());
}

}  // namespace
}  // namespace lorvane
