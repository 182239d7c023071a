// The whole game with no window, and a clock that moves only when told. See docs/driver.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/navigation/view_entity_id.h"
#include "data/level/level_data.h"
#include "desktop/launch_options.h"
#include "driver/game_sight.h"
#include "driver/ui_elements.h"
#include "engine/core/clock.h"
#include "engine/core/container.h"
#include "engine/core/json.h"
#include "engine/core/log_capture.h"
#include "engine/core/seconds.h"
#include "engine/input/input_event.h"

namespace lorvane::inline engine {
class Host;
class OffscreenRenderer;
}  // namespace lorvane::inline engine

namespace lorvane::desktop {
class Game;
}

namespace lorvane::driver {

struct DriverOptions {
  // The size is 540 x 960 and the locale English unless given.
  desktop::LaunchOptions Launch;
  std::uint64_t Seed = 1;
  // Local time.
  DateTime Now{2026, 3, 2, 10, 0, 0};
  // As `fault` sets them, but before the launch, so that the launch itself meets them: only the files' and
  // the server's targets.
  std::vector<std::pair<std::string, std::string>> Faults;
};

// It adds nothing to the game: it looks, and it sends the input that a finger would. Each input runs one
// frame. Points are window pixels from the top left.
class Driver {
 public:
  static constexpr Seconds FrameTime{1.0 / 60};

  // Runs the first frame, which loads the first scene.
  explicit Driver(DriverOptions options);
  // Quits, if the game has not yet.
  ~Driver();

  void Wait(Seconds duration);
  // Runs frames until the condition holds. False if it still does not after `limit`.
  [[nodiscard]] bool WaitUntil(const Callback<bool()>& condition, Seconds limit = Seconds{30});
  // Moves the wall clock without running frames.
  void Skip(Seconds duration) { clock_.Advance(duration); }

  // What GameSight reads.
  std::string SceneName() { return Sight().SceneName(); }
  contracts::ViewEntityId View() { return Sight().View(); }
  std::vector<std::string> Popups() { return Sight().Popups(); }
  bool IsBlocked() { return Sight().IsBlocked(); }
  std::optional<data::LevelData> Level() { return Sight().Level(); }
  std::vector<UiElement> Ui() { return Sight().Ui(); }
  std::optional<UiElement> Find(std::string_view pathTail) { return Sight().Find(pathTail); }
  // The errors logged since this was last asked.
  std::vector<std::string> TakeErrors() { return log_.TakeErrors(); }
  // The same, and a DriverError if there is none.
  UiElement Element(std::string_view pathTail);
  void Shot(const std::filesystem::path& file);

  void Tap(std::string_view pathTail);
  // Drags over the tiles that spell the word, and lets go.
  void Trace(std::string_view word);
  void Press(Vec2 point) { Send(PointerPressed{ToScreen(point)}); }
  void Move(Vec2 point) { Send(PointerMoved{ToScreen(point)}); }
  void Release() { Send(PointerReleased{}); }
  void Wheel(float notches) { Send(WheelTurned{{0, notches}}); }
  void Type(std::string_view text) { Send(TextEntered{std::string(text)}); }
  void Strike(Key key) { Send(KeyStruck{key}); }
  void Enter() { Strike(Key::Enter); }
  void Back() { Strike(Key::Escape); }

  // Runs a debug option that is an action, or gives one a value. Answers with its value, if it has one.
  std::string Option(std::string_view name, std::optional<std::string_view> value = {});

  void SetPaused(bool paused);
  void Resize(Vec2i size);
  void Quit();
  bool HasQuit() const { return !game_; }

  // These throw a DriverError once the game has quit.
  Host& GetHost();
  // The current scene's container, which also sees the root's.
  Container& Services() { return Sight().Services(); }

 private:
  GameSight Sight() { return GameSight(GetHost()); }
  void StepFrame();
  void Send(InputEvent event);
  Vec2 ToScreen(Vec2 windowPoint);

  // Only errors are asked for, and a long run would keep every other line.
  log::Capture log_{log::Level::Error};
  ManualClock clock_;
  std::unique_ptr<desktop::Game> game_;
  // Made for the first picture.
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace lorvane::driver
