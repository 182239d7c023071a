/*
 * Checks which header buttons are seen and which react, first as a plain table of sets per view
 * and then in a running HUD. The fixture binds blank views to navigate to, and the tests read the
 * header back through Buttons, which lets the transition finish first. A button depends on more
 * than the view: the level being played, the unlocks, the current event and the tournament's state
 * also add or remove some.
 */
#include <gmock/gmock.h>

#include "contracts/level/watering_can_process.h"
#include "hud/flights/front_exposer.h"
#include "hud/header/header_sets.h"
#include "hud/header/header_template.h"
#include "support/data/puzzles.h"
#include "support/engine/recorder.h"
#include "support/hud/hud_test.h"

namespace lorvane::hud {
namespace {

using contracts::LeaderboardInfo;
using contracts::LeaderboardState;
using testing::ElementsAre;
using enum contracts::ViewEntityId;

class HeaderTest : public HudTest {
 protected:
  // Set before the HUD starts, so that a collection event is on and the event button has something
  // to show.
  HeaderTest() { Profile->CollectiblesUnlocked.SetValue(true); }

  void Install(Container&) override {
    for (const auto view : {Game, Shop, Badges, Collection, EndOfGame}) BindBlankView(view);
  }

  // Calling this moves time on by half a second. The names come back in the order of the list
  // below, not in their order on the screen.
  std::vector<std::string> Buttons() {
    Advance(0.5s);
    std::vector<std::string> shown;
    for (const std::string name :
         {"settings", "back", "dictionary", "help", "notifications", "event", "coins", "cans"}) {
      if (Shows("Header/" + name)) shown.push_back(name);
    }
    return shown;
  }
};

// The sets are pinned as bit sums. The shop shows 34 = 32 + 2 but only 2 reacts, so the 32 is seen
// and deaf. The leaderboard loses 64 and 32 from 242, giving 146, and gets the 32 back as 178 when
// the tournament allows the shop.
TEST(HeaderSets, EachViewHasItsButtons) {
  const struct {
    contracts::ViewEntityId View;
    int Visible, Interactable;
    HeaderContext Context{};
  } cases[] = {{Home, 97, 97},
               {Game, 105, 105},
               {Game, 41, 41, {.IsDailyPuzzle = true}},
               {Shop, 34, 2},
               {Collection, 242, 242},
               {DailyPuzzleCalendar, 50, 50},
               {Badges, 98, 98},
               {LevelSelection, 98, 2},
               {Leaderboard, 242, 146},
               {Leaderboard, 242, 178, {.TournamentAllowsShop = true}},
               {Avatar, 114, 114},
               {League, 114, 50}};
  for (const auto& [view, visible, interactable, context] : cases) {
    const HeaderSets sets = HeaderSetsOf(view, context).value();
    EXPECT_EQ(static_cast<int>(sets.Visible), visible) << NameOf(view);
    EXPECT_EQ(static_cast<int>(sets.Interactable), interactable) << NameOf(view);
  }
}

TEST_F(HeaderTest, InTheShopTheCoinsAreDeafAndTheBackButtonLeadsHome) {
  StartAtHome();
  Recorder clicks(Header().CoinsWalletButton->OnClickAsObservable());
  EXPECT_THAT(Buttons(), ElementsAre("settings", "event", "coins"));
  TapOn("Header/coins");
  EXPECT_EQ(clicks.Count(), 1);

  GoTo(Shop);
  EXPECT_THAT(Buttons(), ElementsAre("back", "coins"));
  TapOn("Header/coins");
  EXPECT_EQ(clicks.Count(), 1);

  // While the blocker is on, the tap must not reach the back button; the same tap works once it is
  // lifted.
  Common().FrontExposer->EnableRaycastBlocker(true);
  TapOn("Header/back");
  EXPECT_EQ(CurrentView(), Shop);
  Common().FrontExposer->EnableRaycastBlocker(false);
  TapOn("Header/back");
  EXPECT_EQ(CurrentView(), Home);
}

TEST_F(HeaderTest, TheBoardsButtonsWaitForItsLevel) {
  StartAtHome();
  GoTo(Game);
  // Loading the level alone leaves the header as it was at home. Its buttons change only with
  // ToGame, when the daily level drops the event and brings the dictionary.
  LevelLoaded.OnNext(MakeLevel({.SaveType = data::GameSaveType::DailyLevelSave}));
  EXPECT_THAT(Buttons(), ElementsAre("settings", "event", "coins"));
  ToGame.OnNext({});
  EXPECT_THAT(Buttons(), ElementsAre("settings", "dictionary", "coins"));

  // The end screen keeps the buttons of the level just played instead of choosing its own.
  GoTo(EndOfGame);
  EXPECT_THAT(Buttons(), ElementsAre("settings", "dictionary", "coins"));

  // The dictionary belongs to the board's set but stays hidden while locked, and the cans appear
  // once their process has started.
  Header().DictionaryButton->SetUnlocked(false);
  LevelLoaded.OnNext(MakeLevel());
  ToGame.OnNext({});
  Get<contracts::IWateringCanProcessInUse>().StartProcess();
  EXPECT_THAT(Buttons(), ElementsAre("settings", "event", "coins", "cans"));
}

TEST_F(HeaderTest, AnEventThatHasEndedGoesOnComingHome) {
  StartAtHome();
  // Four days take the clock past the event's end. The button stays on the next view and goes only
  // on the way back home.
  Profile.System.Time.Advance(std::chrono::days(4));
  GoTo(Badges);
  EXPECT_THAT(Buttons(), ElementsAre("back", "event", "coins"));
  GoTo(Home);
  EXPECT_THAT(Buttons(), ElementsAre("settings", "coins"));
}

TEST_F(HeaderTest, ShowsThePlaceAfterALevelAndTheServersTroubles) {
  StartAtHome();
  Tournament.Place.SetValue(contracts::LeaderboardPosition{.Position = 2});
  EXPECT_FALSE(Shows("Header/position"));
  GoTo(EndOfGame);
  EXPECT_TRUE(Shows("Header/position"));
  EXPECT_EQ(TextAt("Header/position"), "2nd");

  // Maintenance has its own icon, so the one for a missing service must stay off although both
  // belong to the same error area.
  Tournament.Known.SetValue(LeaderboardInfo{.State = LeaderboardState::ServerMaintenance});
  EXPECT_TRUE(Shows("Header/errors") && Header().MaintenanceIcon->IsEnabled() &&
              !Header().NoServiceIcon->IsEnabled());
  Tournament.Known.SetValue(LeaderboardInfo{.State = LeaderboardState::InGroup});
  EXPECT_FALSE(Shows("Header/errors"));
}

TEST_F(HeaderTest, ATutorialsCopiesLieOverTheRealButtons) {
  StartAtHome();
  // The copies are built on a detached object and only then put into the scene. Positions are
  // compared after a layout update, since they would not be settled before it.
  const Ref<SceneObject> tutorial = SceneObject::Create("tutorial");
  const auto screen = presentation::Kit(Services, *tutorial).Overlay().Screen();
  AddSettingsButtonCopy(screen);
  AddEventWalletButtonCopy(screen);
  tutorial->SetParent(GameScene().Root());
  Advance(0.5s);
  GetStage().UpdateLayout();

  for (const std::string name : {"settings", "event"}) {
    EXPECT_TRUE(Shows("tutorial/" + name));
    EXPECT_EQ(At("tutorial/" + name)->WorldCenter(), At("Header/" + name)->WorldCenter());
  }
}

// Of the views in the table the collection shows the largest set, and a seven-digit balance makes
// its coin label wide. The balance is set before the start because the wallet loads it there.
TEST_F(HeaderTest, TheFullestHeaderFitsALargeBalance) {
  Profile->SetAccountBalance(1'234'567);
  StartAtHome();
  GoTo(Collection);
  EXPECT_THAT(Buttons(), ElementsAre("back", "help", "notifications", "event", "coins"));
  EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());
}

}  // namespace
}  // namespace lorvane::hud
