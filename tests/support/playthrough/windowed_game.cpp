/*
 * Runs the whole game in a window and lets a coroutine script play it while frames go by. Play
 * starts the script and runs frames until it ends, fails or exceeds its limit. Gestures go in as
 * system input, and each step waits until the game's own input shows it, so a script never runs
 * ahead of the game. PlayToLevel builds on this: it reads the screen, traces a word or taps the
 * way on, and looks again.
 */
#include "support/playthrough/windowed_game.h"

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/window/play.h"
#include "engine/ui/button.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

// Longer than any animation that stands between the player and a button or a board.
constexpr Seconds Patience{40};

// A script whose failure ends the game.
Task<> RunToItsEnd(Task<> script, AppLifecycle* lifecycle) {
  // An exception becomes a test failure here, so that the quit below is reached on both paths;
  // without it frames would run on until the limit.
  try {
    co_await std::move(script);
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  lifecycle->RequestQuit();
}

desktop::LaunchOptions OptionsFor(const std::filesystem::path& data, std::optional<Vec2i> size) {
  return {.DataFolder = data, .Size = size, .Locale = "en"};
}

void PushFinger(Uint32 type, Vec2 point, Vec2i size) {
  SDL_Event event{};
  // SDL gives touches as fractions of the window: the pixel (640, 250) in a window of 1280 by 1000
  // becomes (0.5, 0.25). The ids stay the same so that down, motion and up belong to one finger.
  event.tfinger = {.type = type, .touchId = 1, .fingerId = 1, .x = point.x / size.x, .y = point.y / size.y};
  SDL_PushEvent(&event);
}

}  // namespace

WindowedGame::WindowedGame(VirtualDisplay::Density density, std::optional<Vec2i> size)
    : display_(density == VirtualDisplay::Density::Plain ? Vec2i{1280, 1000} : Vec2i{1200, 2000}, density),
      window_(size) {
  // Set before the game is created, so that SDL's audio needs no sound device. It replaces any
  // value already in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  game_ = std::make_unique<desktop::Game>(
      OptionsFor(data_.Path(), size),
      desktop::Surroundings{.Clock = clock_, .Seed = 1, .PixelSize = window_.PixelSize(), .Live = true});
  // Gestures compare this count before and after to know that the game has heard the release.
  GetHost().GetStage().GetInput().FingerUp().Subscribe([this] { ++lifts_; }).AddTo(subscriptions_);
  pointerWindow_ = display_.CompositorWindow();
}

WindowedGame::~WindowedGame() {
  // The subscriptions hang on the game's streams, so they go first. The window and the display
  // outlive the game, being destroyed after this body.
  subscriptions_.Dispose();
  game_.reset();
}

void WindowedGame::Play(Task<> script, Seconds limit) {
  AppLifecycle& lifecycle = GetHost().Lifecycle();
  // Measured in unscaled time, so a game that slows or stops its own time still runs into the
  // limit.
  GetHost()
      .Loop()
      .After(
          limit,
          [&] {
            ADD_FAILURE() << "The game was still being played after " << limit.count()
                          << " s: " << Describe();
            lifecycle.RequestQuit();
          },
          TimeKind::Unscaled)
      .AddTo(subscriptions_);
  // Kept in a local while the frames run, since the script goes on inside RunFrames.
  Task<> running = RunToItsEnd(std::move(script), &lifecycle);
  desktop::RunFrames(window_, GetHost());
}

void WindowedGame::Pointer(const std::string& commands) {
  // The game's own window, found once it shows.
  if (pointerWindow_.empty()) {
    // The search waits for a visible window, and the timeout ends that wait after 20 seconds.
    const std::string found =
        ReadAll(StartShell("timeout 20 xdotool search --sync --onlyvisible --name Lorvane"));
    // Of several matches the first line is taken. It is kept, so later calls do not search again.
    pointerWindow_ = found.substr(0, found.find('\n'));
    if (pointerWindow_.empty()) throw std::runtime_error("The game's window does not show");
  }
  std::string script = "xdotool " + commands;
  // With the window 42, "mousemove --window WINDOW 10 20" becomes "xdotool mousemove --window 42
  // 10 20".
  for (std::size_t at; (at = script.find("WINDOW")) != std::string::npos;)
    script.replace(at, 6, pointerWindow_);
  if (std::system(script.c_str()) != 0) throw std::runtime_error("xdotool failed: " + script);
}

bool WindowedGame::IsPointerAt(Vec2 point) {
  const Screen& screen = GetHost().GetStage().GetScreen();
  // Screen places count y from the bottom, the gesture's points from the top: in a window 1000
  // pixels high, a point at y 250 is compared with 750.
  const Vec2 at = screen.WorldToScreen(GetHost().GetStage().GetInput().PointerPosition());
  // The pointer's place may be rounded to the window's points on its way.
  return glm::distance(at, Vec2{point.x, static_cast<float>(Size().y) - point.y}) <= 3;
}

Task<> WindowedGame::PointerAt(std::vector<Vec2> points) {
  Input& input = GetHost().GetStage().GetInput();
  // Read before the press, so that only a release after this point ends the gesture. The points
  // must not be empty.
  const int lifts = lifts_;
  const auto moveTo = [](Vec2 point) {
    return fmt::format("mousemove --window WINDOW {} {}", std::lround(point.x), std::lround(point.y));
  };
  Pointer(moveTo(points.front()) + " mousedown 1");
  // The press travels through the X server and arrives some frames later, so both the button and
  // the place are awaited.
  co_await WaitFor("the press", [this, &input, point = points.front()] {
    return input.IsPointerPressed() && IsPointerAt(point);
  });
  for (std::size_t i = 1; i < points.size(); ++i) {
    Pointer(moveTo(points[i]));
    // Each point is awaited before the next move; otherwise the game might see only the last place
    // and miss a tile between.
    co_await WaitFor("the pointer to move", [this, point = points[i]] { return IsPointerAt(point); });
  }
  Pointer("mouseup 1");
  co_await WaitFor("the release", [this, lifts] { return lifts_ > lifts; });
}

Task<> WindowedGame::FingerAt(std::vector<Vec2> points) {
  Input& input = GetHost().GetStage().GetInput();
  const int lifts = lifts_;
  // The same steps as PointerAt, but the events go straight into SDL's queue, without xdotool.
  PushFinger(SDL_FINGERDOWN, points.front(), Size());
  co_await WaitFor("the touch", [this, &input, point = points.front()] {
    return input.IsPointerPressed() && IsPointerAt(point);
  });
  for (std::size_t i = 1; i < points.size(); ++i) {
    PushFinger(SDL_FINGERMOTION, points[i], Size());
    co_await WaitFor("the finger to move", [this, point = points[i]] { return IsPointerAt(point); });
  }
  PushFinger(SDL_FINGERUP, points.back(), Size());
  co_await WaitFor("the finger to lift", [this, lifts] { return lifts_ > lifts; });
}

std::vector<Vec2> WindowedGame::TilePoints(const std::string& word) {
  // Tiles come with y from the bottom and are turned over for the gestures.
  std::vector<Vec2> points = Sight().TilesFor(word);
  for (Vec2& point : points) point.y = static_cast<float>(Size().y) - point.y;
  return points;
}

Task<> WindowedGame::Tap(Vec2 point, Hand hand) {
  return hand == Hand::Pointer ? PointerAt({point}) : FingerAt({point});
}

Task<> WindowedGame::Tap(std::string pathTail, Hand hand) {
  std::optional<Rect> before;
  const auto isSteady = [&] {
    const std::optional<driver::UiElement> element = Sight().Find(pathTail);
    const std::optional<Rect> now = element && element->Tappable ? element->Bounds : std::optional<Rect>();
    // Compares with the bounds of the check before and stores the new ones. For bounds A, B, B the
    // third check is the first to hold; the very first never does, as nothing is stored yet.
    return now && std::exchange(before, now) == now;
  };
  co_await WaitFor(pathTail + " to settle", isSteady);
  co_await Tap(before->Center(), hand);
}

Task<> WindowedGame::PlayToLevel(int level, Hand hand) {
  Seconds lastMove = FrameLoop::Current().UnscaledTime();
  // What would be played, as it was a frame ago: a player waits for the screen to keep still.
  std::optional<std::vector<Vec2>> tilesBefore;
  std::optional<driver::UiElement> buttonBefore;
  // Each pass makes one move or waits one frame. A move needs the same tiles or the same button on
  // two passes in a row, so nothing is played while it still slides.
  while (!(CanTrace() && LevelShown() == level)) {
    const std::vector<std::string> words = CanTrace() ? WordsToFind() : std::vector<std::string>{};
    const std::optional<std::vector<Vec2>> tiles =
        words.empty() ? std::nullopt : std::optional(TilePoints(words.front()));
    // A board that can be traced comes first; a button is looked for only without one.
    const std::optional<driver::UiElement> button = tiles ? std::nullopt : WayOn();
    if (tiles && tiles == tilesBefore) {
      // Read before the trace, as the last word may already bring up another level by the time the
      // trace is over.
      const int shown = LevelShown();
      co_await (hand == Hand::Pointer ? PointerAt(*tiles) : FingerAt(*tiles));
      // A popup may come up in the middle and take the trace.
      co_await WhenAny(WaitUntil([this, word = words.front()] {
                         return !CanTrace() || std::ranges::count(WordsToFind(), word) == 0;
                       }),
                       DelayUnscaled(Seconds{2}));
      if (WordsToFind().empty()) levelsWon_.push_back(shown);
    } else if (button && buttonBefore && button->Path == buttonBefore->Path &&
               button->Bounds == buttonBefore->Bounds) {
      co_await Tap(button->Bounds.Center(), hand);
      // It may take a moment to answer.
      co_await WhenAny(WaitUntil([this, path = button->Path] {
                         // The tap has been answered once the button is gone or another takes its
                         // place. After a second without that, the loop looks again and may tap
                         // once more.
                         const std::optional<driver::UiElement> next = WayOn();
                         return !next || next->Path != path;
                       }),
                       DelayUnscaled(Seconds{1}));
    } else {
      tilesBefore = tiles;
      buttonBefore = button;
      co_await NextFrame();
      // Counts from the last move and not from the start, so a long run of levels is fine as long
      // as something can be done every 40 seconds.
      if (FrameLoop::Current().UnscaledTime() - lastMove > Patience)
        throw std::runtime_error(fmt::format("No way on to level {}: {}", level, Describe()));
      // Skips the resets below, which would wipe what the next pass compares with.
      continue;
    }
    lastMove = FrameLoop::Current().UnscaledTime();
    // After a move the old sight no longer counts: the screen must keep still anew before the next
    // one.
    tilesBefore.reset();
    buttonBefore.reset();
  }
}

Task<> WindowedGame::WaitFor(std::string what, Callback<bool()> condition, Seconds limit) {
  // WhenAny gives the index of the one that finished first: 0 is the condition, 1 the delay.
  const int found = co_await WhenAny(WaitUntil(std::move(condition)), DelayUnscaled(limit));
  if (found != 0)
    throw std::runtime_error(fmt::format("Waited {} s for {}: {}", limit.count(), what, Describe()));
}

std::string WindowedGame::Describe() {
  driver::GameSight sight = Sight();
  std::string text =
      fmt::format("view {}, popups [{}], buttons:", NameOf(sight.View()), fmt::join(sight.Popups(), ", "));
  for (const driver::UiElement& button : TappableButtons()) text += " " + button.Path;
  return text;
}

std::vector<driver::UiElement> WindowedGame::TappableButtons() {
  auto elements = Sight().Ui();
  std::erase_if(elements, [](const driver::UiElement& element) {
    return !element.Tappable || !element.Object->Get<Button>();
  });
  return elements;
}

std::optional<driver::UiElement> WindowedGame::WayOn() {
  const std::vector<driver::UiElement> buttons = TappableButtons();
  const driver::UiElement* button = FindWayOn(buttons);
  // The buttons under Game/Quit would lead out of the level, so they are no way on.
  if (!button || button->Path.starts_with("Game/Quit")) return {};
  // Copied, because the pointer leads into the local list.
  return *button;
}

std::vector<std::string> WindowedGame::WordsToFind() {
  const std::optional<data::LevelData> level = Sight().Level();
  // Without a level the list is empty, which CanTrace takes as nothing to trace.
  if (!level) return {};
  std::vector<int> indexes;
  level->FillAvailableWords(indexes);
  std::vector<std::string> words;
  for (const int index : indexes) words.push_back(level->Words()[index].word);
  return words;
}

bool WindowedGame::CanTrace() {
  driver::GameSight sight = Sight();
  if (sight.View() != contracts::ViewEntityId::Game || !sight.Popups().empty()) return false;
  // The first tile of the ring stands for the board: if a tap reaches it, the board takes input.
  const auto tile = sight.Find("ring/tile_0");
  return tile && tile->Tappable && !WordsToFind().empty();
}

int WindowedGame::LevelShown() {
  const std::optional<data::LevelData> level = Sight().Level();
  // Levels are asked for from 0, so -1 never matches and PlayToLevel goes on.
  return level ? level->OverallIndex() : -1;
}

}  // namespace lorvane
