#include "desktop/window/play.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "desktop/game.h"
#include "desktop/window/window.h"
#include "engine/render/renderer.h"

namespace lorvane::desktop {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto FramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
// After a stall, motion carries on from where it was.
constexpr Seconds LongestFrame{1.0 / 3};

}  // namespace

void RunFrames(Window& window, Host& host) {
  Stage& stage = host.GetStage();
  // Made after the first frame's update, which starts the loading screen's waits: setting up the device takes
  // a while of its own.
  std::optional<Renderer> renderer;

  std::uint64_t drawnRevision = 0;
  SteadyClock::time_point lastFrame = SteadyClock::now();
  SteadyClock::time_point nextFrame = lastFrame;
  while (!host.Lifecycle().IsQuitRequested()) {
    window.ForwardEvents(stage, host.Lifecycle());
    const SteadyClock::time_point now = SteadyClock::now();
    host.Loop().Tick(std::min<Seconds>(now - std::exchange(lastFrame, now), LongestFrame));
    if (!renderer) {
      renderer.emplace(window.Handle(), stage.GetFont());
      window.Show();
    }

    // A frame that waits for a picture is drawn again next time.
    if (!host.Lifecycle().IsPaused() && drawnRevision != stage.Revision() &&
        renderer->Present(stage.Drawing()))
      drawnRevision = stage.Revision();
    nextFrame = std::max(nextFrame + FramePeriod, SteadyClock::now());
    host.WaitUntil(nextFrame);
  }
}

void Play(const LaunchOptions& options) {
  Window window(options.Size);
  SystemClock clock;
  Game game(options,
            {.Clock = clock, .Seed = Random::FreshSeed(), .PixelSize = window.PixelSize(), .Live = true});
  RunFrames(window, game.GetHost());
}

}  // namespace lorvane::desktop
