// The screen among neighbours that can be told how to behave: the league, the piggy bank and navigation.
#include "contracts/level/end_game_steps.h"
#include "engagement/rating/rate_application_popup.h"
#include "foundation/binding.h"
#include "modes/daily_puzzle/daily_puzzle_controller.h"
#include "modes/daily_puzzle/daily_puzzle_popups.h"
#include "modes/end_of_level/end_game_controller.h"
#include "support/data/puzzles.h"
#include "support/engine/recorder.h"
#include "support/hud/hud_test.h"
#include "support/navigation/slow_game_view.h"

namespace lorvane::modes {
namespace {

using contracts::ViewEntityId;
using navigation::SlowGameView;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Records what the screen does to the button and lets a test decide what the league answers.
// Clicks go out even while Interactable is false, so a test that cares about the button's state
// must check it itself.
struct FakeLeagueButton final : contracts::IEndGameLeagueButton {
  bool RefreshButtonState() override { return true; }
  std::optional<int> Score() const override { return Points; }
  void InitializeValue(int value) override { Shown = value; }
  void IncrementValue(int increment) override { Shown += increment; }
  void SetInteractable(bool interactable) override { Interactable = interactable; }
  Observable<Unit> OnClickAsObservable() const override { return Clicks; }
  bool HasLeagueInfo() const override { return HasInfo; }
  bool TryToGoToLeague() override { return Go(); }

  std::optional<int> Points = 7;
  bool HasInfo = true;
  // SetUp connects this to the real navigation, so a paused or busy navigation makes the attempt
  // fail.
  Callback<bool()> Go;
  // -1 tells a button that was never given a value from one set to 0.
  int Shown = -1;
  bool Interactable = true;
  Subject<Unit> Clicks;
};

struct FakePiggyBank final : contracts::IEndGamePiggyBank {
  Observable<Unit> HandlePiggyBankStatus() override { return Done; }

  // Finishes at once by default, so the exits open without waiting; a test can put a subject here
  // to hold them back.
  Observable<Unit> Done = Observable<Unit>::Return({});
};

class EndGameViewTest : public hud::HudTest {
 protected:
  void Install(Container& container) override {
    // The button and the bank are bound by reference, because tests change their fields after the
    // container has started.
    container.BindReference<contracts::IEndGameLeagueButton>(League);
    container.BindReference<contracts::IEndGamePiggyBank>(PiggyBank);
    engagement::RateApplicationInstaller(container);
    container.Bind<SlowGameView, SlowGameView, navigation::ViewEntity>();
    BindBlankView(ViewEntityId::League);
    using CanOffer = navigation::IShowPopupFlowStream<economy::WateringCanBuyPopupFlowEntity>;
    BindStream<SubjectStream<CanOffer>, CanOffer>(container);
    BindController<DailyPuzzleController>(container);
    DailyPuzzlePopupsInstaller(container);
    EndGameInstaller(container);
  }

  void SetUp() override {
    HudTest::SetUp();
    // Go must be set before a test clicks the button, since the league attempt calls it.
    League.Go = [this] {
      return Navigation().GoTo(ViewEntityId::League) == navigation::TransitionResult::Valid;
    };
    StartAtHome();
  }

  // Publishes a victory in the order the game does: the level is loaded, a word is found, then the
  // level is complete. The two seconds let the end screen come in and settle.
  void Win(const LevelOptions& options) {
    const data::LevelData level = MakeLevel(options);
    LevelLoaded.OnNext(level);
    FoundWords.OnNext({data::ValidationStatus::Valid, level.Words().front(), 0, false});
    Get<contracts::ILevelCompleteLauncherStream>().OnNext({level});
    Advance(2s);
  }

  void ChooseLeague() {
    League.Clicks.OnNext({});
    Advance(1s);
  }

  FakeLeagueButton League;
  FakePiggyBank PiggyBank;
};

TEST_F(EndGameViewTest, TheTeamsPointIsAddedAfterTheRewardAndItsButtonSkipsTheChapterPopup) {
  const Recorder<data::EndOfGameData> nextLevels(Get<contracts::ILoadNextLevelStream>());
  Win({.Index = 3});
  // The button starts one point short of the score of 7, and the missing point is added after the
  // reward is collected.
  EXPECT_EQ(League.Shown, 6);
  EXPECT_FALSE(League.Interactable);

  TapOn("EndGame/collect");
  Advance(3s);
  EXPECT_EQ(League.Shown, 7);
  EXPECT_TRUE(League.Interactable);

  ChooseLeague();
  EXPECT_EQ(CurrentView(), ViewEntityId::League);
  // Leaving for the league must not also ask for the next level, which would start a game behind
  // it.
  EXPECT_THAT(nextLevels.Values, IsEmpty());
  EXPECT_THAT(Ads.Calls, ElementsAre("PostGame"));
}

TEST_F(EndGameViewTest, WithNoLeagueToShowItsButtonLeadsToTheNextLevel) {
  const Recorder<data::EndOfGameData> nextLevels(Get<contracts::ILoadNextLevelStream>());
  // A missing score shows as 0, and with no league info the click falls back to the next level
  // instead of trying the league.
  League.Points.reset();
  League.HasInfo = false;
  Win({.Index = 1});
  EXPECT_EQ(League.Shown, 0);
  ChooseLeague();
  EXPECT_THAT(nextLevels.Values, SizeIs(1));
}

TEST_F(EndGameViewTest, TheExitsWaitForThePiggyBank) {
  // Replaces the immediate answer with one that the test sends by hand. The exits open within the
  // call to OnNext, so no time has to pass before the last check.
  const Subject<Unit> introduced;
  PiggyBank.Done = introduced;
  Win({.Index = 1});
  EXPECT_FALSE(League.Interactable);
  introduced.OnNext({});
  EXPECT_TRUE(League.Interactable);
}

TEST_F(EndGameViewTest, ADailyPuzzleIsNoneOfItsBusiness) {
  // The win still passes through the same streams, so the screen has to turn it down by its save
  // type.
  Win({.SaveType = data::GameSaveType::DailyLevelSave});
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(CurrentView(), ViewEntityId::Home);
}

TEST_F(EndGameViewTest, ARefusedEntranceGivesInputBackAndLeadsHome) {
  // SlowGameView keeps this transition open until it is told that it has opened, so the win
  // arrives while navigation is busy.
  Navigation().GoTo(ViewEntityId::Game);
  Win({.Index = 1});
  EXPECT_THAT(Log.TakeErrors(),
              ElementsAre(HasSubstr("Try to go to endGame, but can't due to InvalidIsTransiting")));
  EXPECT_FALSE(IsBlocked());

  // The way home can only be taken once the pending transition ends. Input was already given back
  // before that, so the player is not locked out meanwhile.
  Get<SlowGameView>().InformOpened();
  Advance(1s);
  EXPECT_EQ(CurrentView(), ViewEntityId::Home);
}

TEST_F(EndGameViewTest, ARefusedExitGivesInputBackAndLeadsHomeForGood) {
  Win({.Index = 1});
  // Pausing after the screen is open makes the league transition fail, whereas the entrance itself
  // has succeeded.
  const contracts::PauseToken pause = Navigation().Pause("test");
  ChooseLeague();
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("InvalidIsPaused")));
  EXPECT_FALSE(IsBlocked());

  Navigation().TryToResume(pause);
  Advance(1s);
  EXPECT_EQ(CurrentView(), ViewEntityId::Home);
  // Nothing is left to go back to, so the end screen cannot be reached again from home.
  EXPECT_FALSE(Navigation().TryToGoBack());
}

TEST_F(EndGameViewTest, TheNextLevelIsAskedForOnlyWhenTheBoardCanAnswer) {
  const Recorder<data::EndOfGameData> nextLevels(Get<contracts::ILoadNextLevelStream>());
  Win({.Index = 1});
  TapOn("EndGame/next");
  // The pause falls between the tap and the request. The request must be held rather than lost,
  // and input must stay free while it waits.
  const contracts::PauseToken pause = Navigation().Pause("test");
  Advance(1s);
  EXPECT_THAT(nextLevels.Values, IsEmpty());
  EXPECT_FALSE(IsBlocked());

  Navigation().TryToResume(pause);
  StepFrames(2);
  // Exactly one request goes out after resuming, however long the pause lasted.
  EXPECT_THAT(nextLevels.Values, SizeIs(1));
}

}  // namespace
}  // namespace lorvane::modes
