/*
 * Tests which landscape is shown behind the home screen and the game, and when the board may open.
 * A loaded game landscape appears only once the board reports that it is ready, and the old one
 * then fades out. Separately, a request to go to the game is held until the landscape of the
 * loaded level is there or five seconds have passed. The clock is fixed to a date in the halloween
 * season, so the home landscape is known.
 */
#include <gmock/gmock.h>

#include "contracts/level/board_scenery.h"
#include "contracts/level/level_streams.h"
#include "navigation/backgrounds/background_controller.h"
#include "navigation/views/to_game_stream.h"
#include "presentation/backgrounds/background_exposer.h"
#include "presentation/backgrounds/background_theme_streams.h"
#include "presentation/backgrounds/scenery.h"
#include "support/data/puzzles.h"
#include "support/engine/recorder.h"
#include "support/navigation/navigation_test.h"

namespace lorvane::navigation {
namespace {

using data::GameSaveType;
using presentation::BackgroundExposer;
using testing::ElementsAre;

// The test decides when the board is ready by firing Ready. Each border colour is kept, so their
// number shows how often the rack was recoloured.
struct FakeBoard : contracts::IBoardScenery {
  Observable<Unit> ReadyToOpen() const override { return Ready; }
  void SetRackColors(Color border, Color) override { Borders.push_back(border); }

  Subject<Unit> Ready;
  std::vector<Color> Borders;
};

class BackgroundsTest : public NavigationTest {
 protected:
  void SetUp() override {
    // The date has to be set before the start, since the first home landscape is already chosen by
    // it.
    Profile.System.Time.SetNow({2026, 10, 31, 12, 0, 0});
    StartAtHome();
    StepFrames(3);
  }

  void Install(Container& container) override {
    presentation::BackgroundThemeInstaller(Services);
    presentation::AddBackground(GameScene());
    GameBackgroundsInstaller(container);
    container.BindReference<contracts::IBoardScenery>(Board);
    container.BindReference<contracts::ILevelDataLoadedStream>(Levels);
    // The tests go to these two views, which need to exist but show nothing that could be mistaken
    // for a landscape.
    BindBlankView(ViewEntityId::Game);
    BindBlankView(ViewEntityId::Shop);
  }

  // The landscapes' names, from back to front; one that is fading out has none.
  // The landscapes, without what moves over them.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const Ref<Image>& image : Get<BackgroundExposer>().Object().GetAllInChildren<Image>()) {
      if (image->IsActiveAndEnabled() && !IsScenery(image->Object()))
        names.push_back(image->GetSprite().File().stem());
    }
    return names;
  }
  // The search starts at the parent, so an object counts as scenery if something above it has that
  // name, not because of its own name.
  static bool IsScenery(const SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
      if (above->Name() == "scenery") return true;
    }
    return false;
  }
  void LoadBackground(int index) { Get<contracts::IGameBackgroundLoader>().Load(false, index); }
  void GoToGame() { Get<contracts::IGoToGame>().GoToGame(); }

  FakeBoard Board;
  SubjectStream<contracts::ILevelDataLoadedStream> Levels;
};

TEST_F(BackgroundsTest, TheLandscapeFollowsThePlayerAndFades) {
  EXPECT_THAT(Shown(), ElementsAre("home_halloween"));
  // Nothing has been loaded yet, so readiness alone changes nothing and is logged as an error.
  Board.Ready.OnNext({});
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("No Game Background to set"));

  LoadBackground(4);
  GoTo(ViewEntityId::Game);
  StepFrames();
  // The landscape is loaded and the player is in the game, yet the home one stays until the board
  // is ready.
  EXPECT_THAT(Shown(), ElementsAre("home_halloween"));
  Board.Ready.OnNext({});
  StepFrames();
  EXPECT_THAT(Shown(), ElementsAre("lake", ""));
  Advance(1s);

  LoadBackground(5);
  StepFrames();
  // The board becomes ready for landscape 5, but the player leaves for the shop right after. The
  // lake stays, and the single border colour shows that the rack was set for the lake alone.
  Board.Ready.OnNext({});
  GoTo(ViewEntityId::Shop);
  EXPECT_THAT(Shown(), ElementsAre("lake"));
  EXPECT_THAT(Board.Borders, ElementsAre(Color::Hex(0xF0B49C)));

  GoTo(ViewEntityId::Home);
  Advance(1s);
  EXPECT_THAT(Shown(), ElementsAre("home_halloween"));
}

TEST_F(BackgroundsTest, AForcedSeasonShowsAtOnceOnlyWhenAskedTo) {
  auto& seasons = Get<presentation::IHomeBackgroundThemeOverride>();
  EXPECT_THAT(seasons.AvailableThemeNames(), ElementsAre("winter", "autumn", "halloween", "christmas"));
  seasons.SetForcedThemeName("winter");
  // The forced season is accepted but not shown, because the home landscape reacts to it only
  // after the debug refresh is turned on.
  Advance(1s);
  EXPECT_THAT(Shown(), ElementsAre("home_halloween"));

  Get<BackgroundController>().EnableDebugHomeBackgroundRefresh();
  // An unknown name isn't refused: it leads to the summer landscape, which is not among the
  // available names. Clearing the override brings back the season of the date.
  seasons.SetForcedThemeName("no such season");
  Advance(1s);
  EXPECT_THAT(Shown(), ElementsAre("home_summer"));
  seasons.SetForcedThemeName(std::nullopt);
  Advance(1s);
  EXPECT_THAT(Shown(), ElementsAre("home_halloween"));
}

TEST_F(BackgroundsTest, TheLandscapeFillsAWindowOfAnyShape) {
  // With a black background, an uncovered pixel sums to 0. Two opposite corners are enough to show
  // a gap at any side, once in a very wide window and once in a very tall one.
  Get<BackgroundExposer>().RootCamera()->SetBackground(Color::Black());
  for (const Vec2i size : {Vec2i{400, 100}, Vec2i{100, 400}}) {
    GetStage().GetScreen().Resize(size);
    const Bitmap capture = Capture();
    for (const Vec2i corner : {Vec2i{0}, size - 1}) {
      const Pixel pixel = capture.At(corner.x, corner.y);
      EXPECT_GT(pixel.R + pixel.G + pixel.B, 0) << size.x;
    }
  }
}

// What moves over a landscape is placed in the drawing's units, so it must lie exactly where the picture
// does.
TEST_F(BackgroundsTest, TheSceneryStaysOnItsLandscapeInAWindowOfAnyShape) {
  const auto frames = Get<BackgroundExposer>().Object().GetAllInChildren<presentation::LandscapeFrame>();
  // An assertion that stops the test, because front() on an empty list would be undefined.
  ASSERT_EQ(frames.size(), 1u) << "the halloween landscape has scenery";
  const SceneObject& frame = frames.front()->Object();
  for (const Vec2i size : {Vec2i{400, 100}, Vec2i{100, 400}, Vec2i{540, 960}}) {
    GetStage().GetScreen().Resize(size);
    StepFrames();
    const Rect screen = GetStage().GetScreen().WorldRect();
    // Holds the scale that each axis would need to fill the window. The larger one is used for
    // both, so the picture keeps its shape and runs over the edge on the other axis: a cover of 2
    // by 0.5 gives a scale of 2.
    const Vec2 cover = screen.Size() / presentation::LandscapeFrame::Size;
    const Rect picture =
        Rect::Around(screen.Center(), presentation::LandscapeFrame::Size * std::max(cover.x, cover.y));
    // The left edge, the top edge and the width together fix both the place and the scale of the
    // frame.
    EXPECT_NEAR(frame.WorldRect().Min.x, picture.Min.x, 0.01f) << size.x << "x" << size.y;
    EXPECT_NEAR(frame.WorldRect().Max.y, picture.Max.y, 0.01f) << size.x << "x" << size.y;
    EXPECT_NEAR(frame.WorldRect().Size().x, picture.Size().x, 0.01f) << size.x << "x" << size.y;
  }
}

TEST_F(BackgroundsTest, TheBoardOpensOnceItsOwnLandscapeHasLoaded) {
  Recorder opened(Get<contracts::IToGameStream>());
  GoToGame();
  // Six seconds is longer than the time limit, so without a level even the limit doesn't open the
  // board.
  Advance(6s);
  EXPECT_EQ(opened.Count(), 0) << "no level was loaded";

  Profile->UnlockExpertLevel(4);
  LoadBackground(0);
  // The level's own index is 0, but the unlocked expert number is 4. Landscape 0 is therefore the
  // wrong one, and the board opens only after landscape 4 is loaded.
  Levels.OnNext(MakeLevel({.Index = 0, .SaveType = GameSaveType::ExpertMainLevel}));
  GoToGame();
  GoToGame();
  // One second stays well below the five-second limit, so an opening here could come only from the
  // landscape.
  Advance(1s);
  EXPECT_EQ(opened.Count(), 0) << "an expert level goes by the expert number";
  LoadBackground(4);
  StepFrames();
  EXPECT_EQ(opened.Count(), 1);
  // Two requests were made and one opening came. Waiting past the limit shows that no timer is
  // left to open the board again.
  Advance(6s);
  EXPECT_EQ(opened.Count(), 1);
}

TEST_F(BackgroundsTest, TheBoardOpensAfterFiveSecondsEvenIfNoLandscapeEverLoads) {
  Recorder opened(Get<contracts::IToGameStream>());
  Levels.OnNext(MakeLevel());
  GoToGame();
  // The two steps bracket the limit: still closed at 4.9 seconds, open at 5.1.
  Advance(4.9s);
  EXPECT_EQ(opened.Count(), 0);
  Advance(0.2s);
  EXPECT_EQ(opened.Count(), 1);
}

TEST_F(BackgroundsTest, WithoutLandscapesEveryRequestOpensTheBoardOnTheNextFrame) {
  ToGameNoBackgroundStream stream;
  Recorder opened(static_cast<const contracts::IToGameStream&>(stream));
  stream.GoToGame();
  stream.GoToGame();
  EXPECT_EQ(opened.Count(), 0);
  StepFrames();
  // Here requests aren't merged, unlike in the stream that waits for landscapes: two calls give
  // two openings, both on the next frame.
  EXPECT_EQ(opened.Count(), 2);
}

}  // namespace
}  // namespace lorvane::navigation
