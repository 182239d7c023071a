// The daily puzzle's end screen when navigation will not let it open.
#include "contracts/daily/daily_puzzle.h"
#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "modes/daily_puzzle/daily_puzzle_helper.h"
#include "modes/daily_puzzle/end_of_game/daily_end_game_controller.h"
#include "modes/daily_puzzle/replay_vendor.h"
#include "support/data/puzzles.h"
#include "support/hud/hud_test.h"
#include "support/navigation/slow_game_view.h"

namespace lorvane::modes {
namespace {

using contracts::ViewEntityId;
using navigation::SlowGameView;
using testing::ElementsAre;
using testing::HasSubstr;

class DailyEndGameTest : public hud::HudTest {
 protected:
  void Install(Container& container) override {
    // This view takes the place of the game's and reports itself open only when told to, which
    // lets the test hold a transition for as long as it needs.
    container.Bind<SlowGameView, SlowGameView, navigation::ViewEntity>();
    BindBlankView(ViewEntityId::DailyPuzzleCalendar);
    container.BindValue(contracts::DailyPuzzleSettings{0.3f, 0.6f, 1.0f});
    container.BindFactory<DailyPuzzleHelper, DailyPuzzleHelper, contracts::IDailyPuzzleProgress>(
        [](Container& services) {
          return std::make_shared<DailyPuzzleHelper>(services.Resolve<data::UserData>(),
                                                     services.Resolve<IClock>());
        });
    container.Bind<ReplayVendor>();
    DailyPuzzleEndGameInstaller(container);
  }

  void SetUp() override {
    // The base has to set up first, since starting at home uses what it prepares.
    HudTest::SetUp();
    StartAtHome();
  }

  // Plays the streams in the order of a real level: loaded, a word found, then completed. The
  // final second gives the end screen time to be asked for.
  void FinishADailyPuzzle() {
    const data::LevelData level = MakeLevel({.SaveType = data::GameSaveType::DailyLevelSave});
    LevelLoaded.OnNext(level);
    FoundWords.OnNext({data::ValidationStatus::Valid, level.Words().front(), 0, false});
    Get<contracts::ILevelCompleteLauncherStream>().OnNext({level});
    Advance(1s);
  }
};

TEST_F(DailyEndGameTest, ARefusedEndScreenGivesInputBackAndLeadsToTheCalendar) {
  // The view never reports that it opened before InformOpened below, so navigation is still in
  // transition when the puzzle ends and refuses the end screen.
  Navigation().GoTo(ViewEntityId::Game);
  FinishADailyPuzzle();
  EXPECT_THAT(
      Log.TakeErrors(),
      ElementsAre(HasSubstr("Try to go to daily puzzle endGame, but can't due to InvalidIsTransiting")));
  // The refusal must release the input block, or the player would be stuck on the finished board.
  EXPECT_FALSE(IsBlocked());

  // Only now can navigation move again, and the player is taken to the calendar instead of the
  // refused screen.
  Get<SlowGameView>().InformOpened();
  Advance(1s);
  EXPECT_EQ(CurrentView(), ViewEntityId::DailyPuzzleCalendar);
}

}  // namespace
}  // namespace lorvane::modes
