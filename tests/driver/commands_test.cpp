/*
 * Sends text commands to a running game and checks the JSON answers and what they did to the game.
 * Buttons go on a panel added to the root of the stage, each noting its clicks in clicked_, so a
 * test can tell which one a tap reached. Listed asks for the ui list anew on each call, so it sees
 * the stage as it is at that moment. Pauses, the quit and errors are checked through the game's
 * own lifecycle and log.
 */
#include "driver/commands.h"

#include <gmock/gmock.h>

#include "engine/host/host.h"
#include "engine/input/pointer_events.h"
#include "engine/render/bitmap.h"
#include "engine/scene/canvas.h"
#include "engine/scene/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/driver/driver_test.h"

namespace lorvane::driver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Works on a panel of its own, over whatever the game shows.
class CommandsTest : public DriverTest {
 protected:
  void SetUp() override {
    panel_ = Game().GetHost().GetStage().Root().AddChild("panel").Stretch();
    panel_->Add<Canvas>();
  }

  SceneObject& AddButton(const std::string& name, Vec2 position, const std::string& text) {
    SceneObject& button = panel_->AddChild(name).Place(anchor::TopLeft, position, {400, 100});
    button.Add<Image>(Color::Hex(0xFF0000)).SetRaycastTarget();
    button.AddChild("caption").Stretch().Add<Label>(text);
    // A click notes the text and not the name, as siblings may share a name, like the two rows
    // below.
    button.Add<PointerEvents>()
        .Click()
        .Subscribe([this, text] { clicked_.push_back(text); })
        .AddTo(listening_);
    return button;
  }

  Json Run(std::string_view line) { return Execute(Game(), line); }

  Json Listed(std::string_view path) {
    const Json answer = Run("ui");
    for (const Json& element : answer["elements"].Items()) {
      if (element["path"].Text() == path) return element;
    }
    // A null Json means that the path is not listed, which is how the tests tell that something
    // does not show.
    return {};
  }

  Ref<SceneObject> panel_;
  std::vector<std::string> clicked_;
  // Declared after clicked_, so it is destroyed first and no click can reach a vector that is
  // gone.
  CompositeDisposable listening_;
};

TEST_F(CommandsTest, ListsWhatShowsInWindowPixels) {
  AddButton("play", {100, -200}, "Play");
  AddButton("long", {100, -400}, "A caption that is far too long for its button");
  // A letter of a private use, which no face has; the others come from a face that has them.
  AddButton("odd", {100, -300}, "\uE000 Ωμέγα 🦉");
  AddButton("hidden", {100, -600}, "").SetActive(false);
  AddButton("faded", {100, -600}, "").Add<CanvasGroup>().SetAlpha(0);
  AddButton("away", {5000, 0}, "");

  // Stage units are halved in this window and y counts down from the top: position {100, -200} and
  // size {400, 100} become 50, 100, 200, 50. The button reports the text of the label below it.
  EXPECT_EQ(
      Listed("panel/play").Dump(),
      R"({"path":"panel/play","text":"Play","rect":[50,100,200,50],"tappable":true,"overflows":false,"missing":""})");
  EXPECT_EQ(Listed("panel/long/caption")["overflows"], Json(true));
  EXPECT_EQ(Listed("panel/odd/caption")["missing"], Json("\uE000"));
  for (const char* path : {"panel/hidden", "panel/faded", "panel/away"})
    EXPECT_TRUE(Listed(path).IsNull()) << path;
}

TEST_F(CommandsTest, TapsOnlyWhatAFingerWouldReach) {
  AddButton("row", {0, 0}, "first");
  AddButton("row", {0, -200}, "second");
  AddButton("locked", {0, -400}, "locked").Add<CanvasGroup>().SetInteractable(false);
  AddButton("covered", {0, -600}, "covered");
  // Added later over the same rectangle, the shield takes the finger before the button does.
  panel_->AddChild("shield").Place(anchor::TopLeft, {0, -600}, {400, 100}).Add<HitArea>();

  // Indexes count from 1, and a path without one means the first of that name. A tap on a caption
  // clicks the button around it. A bare name may match anywhere but must match whole and just
  // once, so "caption" is ambiguous and "overed" finds nothing.
  Run("tap panel/row[2]");
  Run("tap panel/row/caption");
  EXPECT_THAT(Run("tap panel/locked")["error"].Text(), HasSubstr("not tappable"));
  EXPECT_THAT(Run("tap covered")["error"].Text(), HasSubstr("not tappable"));
  EXPECT_THAT(Run("tap caption")["error"].Text(), HasSubstr("ambiguous"));
  EXPECT_THAT(Run("tap overed")["error"].Text(), HasSubstr("not visible"));
  EXPECT_THAT(clicked_, ElementsAre("second", "first"));
}

TEST_F(CommandsTest, RefusesBadLinesAndCarriesOn) {
  // Some of these are well formed and must be refused for their value: -1 and nan are numbers, and
  // 0x10 is a size with no width.
  for (const char* line : {"", "dance", "wait", "wait soon", "wait -1", "wait nan", "press 1", "resize 0x10",
                           "resize 540", "fault nothing off", "shot /nowhere/at/all.png"}) {
    const Json answer = Run(line);
    EXPECT_EQ(answer["ok"], Json(false)) << line;
    EXPECT_NE(answer["error"].Text(), "") << line;
  }
  EXPECT_EQ(Run("state")["scene"], Json("StartUp"));
  EXPECT_EQ(Run("state")["view"], Json("None"));
  EXPECT_EQ(Run("state")["blocked"], Json(false));
}

TEST_F(CommandsTest, WaitRunsFramesAndSkipOnlyMovesTheClock) {
  const IClock& clock = Game().Services().Resolve<IClock>();
  const FrameLoop& loop = Game().GetHost().Loop();
  const DateTime start = clock.UtcNow();
  const std::int64_t firstFrame = loop.FrameCount();
  // Three frames for 0.05 seconds means steps of 1/60 second. The skip adds its 3600 seconds
  // without a frame, which makes 3600.05 in all.
  Run("wait 0.05");
  Run("skip 3600");
  EXPECT_EQ(loop.FrameCount() - firstFrame, 3);
  EXPECT_NEAR(Seconds(clock.UtcNow() - start).count(), 3600.05, 0.001);
}

TEST_F(CommandsTest, ReportsEachErrorOnce) {
  log::Error("Something broke");
  // Asking for the state hands over the errors and clears them, so the second answer has none.
  EXPECT_EQ(Run("state")["errors"], Json(Json::Array{"Something broke"}));
  EXPECT_EQ(Run("state")["errors"].Size(), 0u);
}

TEST_F(CommandsTest, ShotFollowsTheWindowSize) {
  AddButton("red", {0, 0}, "");
  // The space in the name checks that the command takes the rest of the line as its path.
  const std::filesystem::path file = Folder.Path() / "a shot.png";
  Run("resize 320x240");
  Run("shot " + file.string());
  const std::optional<Bitmap> picture = Bitmap::Load(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), Vec2i(320, 240));
  EXPECT_EQ(picture->At(5, 5), (Pixel{255, 0, 0, 255}));
}

TEST_F(CommandsTest, TellsTheGameOfPausesAndOfTheQuit) {
  std::vector<std::string> heard;
  const AppLifecycle& lifecycle = Game().GetHost().Lifecycle();
  lifecycle.PauseChanged()
      .Subscribe([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); })
      .AddTo(listening_);
  lifecycle.Quitting().Subscribe([&] { heard.push_back("quit"); }).AddTo(listening_);
  // The second pause changes nothing, so it must not be heard. After the quit, commands are
  // refused.
  for (const char* line : {"pause", "pause", "resume", "quit"}) Run(line);
  EXPECT_THAT(heard, ElementsAre("pause", "resume", "quit"));
  EXPECT_EQ(Run("ui")["ok"], Json(false));
}

TEST_F(CommandsTest, ASecondGameIsKeptOutOfTheFolderUntilTheFirstEnds) {
  // SetUp has already started a game in this folder, so a second one must fail while that one
  // lives.
  EXPECT_THROW(Driver{Options}, std::runtime_error);
  CloseGame();
  EXPECT_NO_THROW(Game());
}

}  // namespace
}  // namespace lorvane::driver
