// Runs real windows on a virtual X server, with xdotool as the player.
#include "desktop/window/window.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/window/play.h"
#include "engine/core/packaged.h"
#include "engine/core/task.h"
#include "engine/host/host.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/canvas.h"
#include "engine/ui/image.h"
#include "support/desktop/virtual_display.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane::desktop {
namespace {

// What a test hears, in order. Made after the host, it stops listening first.
struct Hearing {
  std::vector<std::string> Events;
  // Declared after Events, so the subscriptions end before the vector they write to is destroyed.
  // They hold this, so a Hearing must stay where it is while it listens.
  CompositeDisposable Listening;

  template <class Stream>
  void Note(const Stream& stream, const char* event) {
    stream.Subscribe([this, event] { Events.push_back(event); }).AddTo(Listening);
  }
};

// A white square over the top left of the stage that takes the pointer.
SceneObject& AddButton(Host& host) {
  SceneObject& button = host.GetStage().Root().AddChild("button").Place(anchor::TopLeft, {0, 0}, {400, 400});
  button.Add<Canvas>();
  button.Add<Image>(Color::White()).SetRaycastTarget();
  return button;
}

// The display is a member so that it is up before a test body opens its window and goes only after
// that window has closed.
class WindowTest : public testing::Test {
 private:
  VirtualDisplay display_;
};

// Window points count down from the top and screen points up from the bottom, in pixels. With 540
// by 960 points on 1080 by 1920 pixels, {10, 20} becomes x = 10 * 2 = 20 and y = 1920 - 20 * 2 =
// 1880.
TEST(WindowPoints, LandOnTheirPixelsAtAnyDensity) {
  EXPECT_EQ(ToScreenPoint({10, 20}, {540, 960}, {540, 960}), Vec2(10, 940));
  EXPECT_EQ(ToScreenPoint({10, 20}, {540, 960}, {1080, 1920}), Vec2(20, 1880));
  EXPECT_EQ(ToScreenPoint({0, 960}, {540, 960}, {1620, 2880}), Vec2(0, 0));
  // A window of no size has no density to work out, and must still give a plain origin.
  EXPECT_EQ(ToScreenPoint({5, 5}, {0, 0}, {0, 0}), Vec2(0, 0));
  // Fingers come as fractions of the window, so the size in pixels is enough: 0.25 * 540 = 135 and
  // 960 - 0.25 * 960 = 720.
  EXPECT_EQ(FingerToScreenPoint({0.25f, 0.25f}, {540, 960}), Vec2(135, 720));
  EXPECT_EQ(FingerToScreenPoint({0.25f, 0.25f}, {1080, 1920}), Vec2(270, 1440));
  EXPECT_EQ(FingerToScreenPoint({1, 0}, {1620, 2880}), Vec2(1620, 2880));
}

// Here x and y are fractions from 0 to 1, as SDL reports touches, while Mouse below takes window
// points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y, .pressure = 1};
  return event;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
  return event;
}

// What SDL makes of the first finger besides the finger itself.
SDL_Event TouchAsMouse(Uint32 type, int x, int y) { return Mouse(type, x, y, SDL_TOUCH_MOUSEID); }

TEST_F(WindowTest, ARealPointerAndKeyboardReachTheStage) {
  Window window(std::nullopt);
  EXPECT_EQ(window.PixelSize(), Vec2i(506, 900));
  Host host(window.PixelSize());
  Input& input = host.GetStage().GetInput();
  SceneObject& button = AddButton(host);

  Hearing heard;
  heard.Note(host.GetStage().GetScreen().Changed(), "resized");
  heard.Note(button.Add<PointerEvents>().Click(), "click");
  heard.Note(input.FingerUp(), "lift");
  input.TextTyped()
      .Subscribe([&](const std::string& text) { heard.Events.push_back(text); })
      .AddTo(heard.Listening);
  // Typed text is heard only as far as text input has begun, and the "a" at the end of the
  // expected events depends on it.
  input.BeginTextInput();
  input.KeyPressed()
      .Subscribe([&](Key key) {
        if (key == Key::Escape) host.Lifecycle().RequestQuit();
      })
      .AddTo(heard.Listening);
  // If the player's Escape does not arrive, this ends the loop, and the comparison below fails
  // instead of the test hanging.
  host.Loop().After(120s, [&] { host.Lifecycle().RequestQuit(); }).AddTo(heard.Listening);

  // The player starts once frames are running. The second press ends outside the window.
  Pipe player(nullptr, pclose);
  host.Loop()
      .AfterFrames(2,
                   [&] {
                     // The resize gives the first event, and the click at 50, 50 gives "click" and
                     // "lift". The second press starts on the button, but its release at 990 is
                     // off it, so it adds a lift alone. The pipe lives outside this callback
                     // because pclose waits for the script, which itself needs the frames to go
                     // on.
                     player = StartShell(
                         "w=$(xdotool search --sync --onlyvisible --name Lorvane); xdotool windowsize --sync "
                         "$w 540 600 "
                         "windowfocus --sync $w sleep 0.2 mousemove --window $w 50 50 click 1 sleep 0.2 "
                         "mousedown 1 sleep 0.2 mousemove 5 990 mouseup 1 key a Escape");
                   })
      .AddTo(heard.Listening);
  RunFrames(window, host);
  EXPECT_THAT(heard.Events, testing::ElementsAre("resized", "click", "lift", "lift", "a"));
}

TEST_F(WindowTest, OneFingerIsThePointerAndATapIsHeardOnce) {
  // This size keeps the numbers below exact: 0.125 of 512 by 800 is the point 64, 100, where the
  // mouse events land too.
  Window window(Vec2i{512, 800});
  Host host(window.PixelSize());
  SceneObject& button = AddButton(host);

  Hearing heard;
  Input& input = host.GetStage().GetInput();
  heard.Note(input.FingerDown(), "down");
  heard.Note(button.Add<PointerEvents>().Click(), "click");
  heard.Note(input.FingerSwipe(), "swipe");
  heard.Note(input.FingerUp(), "lift");
  host.Loop().After(60s, [&] { host.Lifecycle().RequestQuit(); }).AddTo(heard.Listening);

  host.Loop()
      .AfterFrames(2,
                   [&] {
                     const std::vector<SDL_Event> touches = {
                         // A tap, and the mouse events that SDL makes of it, which may come late.
                         Finger(SDL_FINGERDOWN, 1, 0.125f, 0.125f), Finger(SDL_FINGERUP, 1, 0.125f, 0.125f),
                         TouchAsMouse(SDL_MOUSEBUTTONDOWN, 64, 100), TouchAsMouse(SDL_MOUSEBUTTONUP, 64, 100),
                         // A second finger comes and goes while the first taps.
                         Finger(SDL_FINGERDOWN, 2, 0.125f, 0.125f), Finger(SDL_FINGERDOWN, 3, 0.875f, 0.875f),
                         Finger(SDL_FINGERMOTION, 3, 0.75f, 0.75f), Finger(SDL_FINGERUP, 3, 0.75f, 0.75f),
                         Finger(SDL_FINGERUP, 2, 0.125f, 0.125f),
                         // A finger that lands while the mouse is held neither moves it nor ends its click.
                         Mouse(SDL_MOUSEBUTTONDOWN, 64, 100), Finger(SDL_FINGERDOWN, 5, 0.875f, 0.875f),
                         Finger(SDL_FINGERUP, 5, 0.875f, 0.875f), Mouse(SDL_MOUSEBUTTONUP, 64, 100),
                         // A drag off the button.
                         Finger(SDL_FINGERDOWN, 4, 0.125f, 0.125f), Finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f),
                         Finger(SDL_FINGERMOTION, 4, 0.875f, 0.625f),
                         Finger(SDL_FINGERUP, 4, 0.875f, 0.625f)};
                     // SDL_PushEvent wants a pointer to a non-const event and copies what it
                     // points to into the queue, so a copy that lives for one turn is enough.
                     for (SDL_Event touch : touches) SDL_PushEvent(&touch);
                   })
      .AddTo(heard.Listening);
  input.FingerUp()
      .Subscribe([&](Vec2 at) {
        // Note subscribed to the same stream earlier, so the current lift is already in Events
        // when it is counted here. The fourth is the end of the drag: x = 0.875 * 512 = 448 and y
        // = 800 - 0.625 * 800 = 300.
        if (std::ranges::count(heard.Events, "lift") == 4) {
          EXPECT_EQ(host.GetStage().GetScreen().WorldToScreen(at), Vec2(448, 300));
          host.Lifecycle().RequestQuit();
        }
      })
      .AddTo(heard.Listening);
  RunFrames(window, host);
  // Four gestures of three events each: the tap, the tap with a second finger about, the mouse
  // click and the drag, which ends in no click. The mouse events made from the touch and the extra
  // fingers add nothing.
  EXPECT_THAT(heard.Events, testing::ElementsAre("down", "click", "lift", "down", "click", "lift", "down",
                                                 "click", "lift", "down", "swipe", "lift"));
}

TEST_F(WindowTest, AHiddenWindowPausesTheGameAndIsDrawnAgainWhenShown) {
  Window window(Vec2i{270, 480});
  Host host(window.PixelSize());
  std::vector<bool> pauses;
  std::uint64_t revisionWhenHidden = 0;
  CompositeDisposable listening;
  host.Lifecycle()
      .PauseChanged()
      .Subscribe([&](bool paused) {
        pauses.push_back(paused);
        // The revision is noted as the pause is told. The five frames after the return give the
        // stage time to move past it, which is how the test knows that it was drawn again.
        if (paused) revisionWhenHidden = host.GetStage().Revision();
        if (!paused) host.Loop().AfterFrames(5, [&] { host.Lifecycle().RequestQuit(); }).AddTo(listening);
      })
      .AddTo(listening);
  host.Loop().After(120s, [&] { host.Lifecycle().RequestQuit(); }).AddTo(listening);

  Pipe player(nullptr, pclose);
  host.Loop()
      .AfterFrames(
          2,
          [&] {
            // Unmapping hides the window and mapping shows it. The sleep keeps the two apart, so
            // that the program sees a hidden window before it comes back.
            player = StartShell(
                "w=$(xdotool search --sync --onlyvisible --name Lorvane); xdotool windowunmap --sync $w "
                "sleep 0.3 windowmap --sync $w");
          })
      .AddTo(listening);
  RunFrames(window, host);
  EXPECT_THAT(pauses, testing::ElementsAre(true, false));
  EXPECT_GT(host.GetStage().Revision(), revisionWhenHidden);
}

TEST_F(WindowTest, TheProgramRefusesASecondCopyOrNoDisplayAndQuitsCleanly) {
  const TemporaryFolder data;
  // The dummy audio driver lets the program start without a sound device, and the quotes keep
  // paths with spaces whole.
  const std::string game =
      fmt::format("SDL_AUDIODRIVER=dummy '{}' --data '{}'", (PackagedFolder() / "../../bin/lorvane").string(),
                  data.Path().string());
  // The second copy starts once the first shows its window, so the data folder is taken by then.
  // kill sends SIGTERM, and first=0 shows that the program made an ordinary quit of it, where a
  // process ended by the signal would give 143. The empty DISPLAY leaves the last run no server to
  // reach.
  const std::string output = ReadAll(StartShell(fmt::format(
      "{0} & first=$!; timeout 120 xdotool search --sync --onlyvisible --name Lorvane >/dev/null; "
      "{0} 2>&1; echo second=$?; kill $first; wait $first; echo first=$?; DISPLAY= {0} 2>&1; echo blind=$?",
      game)));
  EXPECT_THAT(output,
              testing::ContainsRegex("already running.*second=1\nfirst=0\n.*lorvane: No display.*blind=1"));
}

}  // namespace
}  // namespace lorvane::desktop
