/*
 * Runs the game a frame at a time on a manual clock. The constructor builds it and steps once;
 * after that, input is posted through Send, which runs the frame that handles it, and Wait and
 * WaitUntil run frames with no input. Calls reach the game through GetHost, which throws once Quit
 * has destroyed it, and a frame may itself end in Quit.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>

#include "desktop/game.h"
#include "engine/render/offscreen_renderer.h"

namespace lorvane::driver {
namespace {

constexpr Vec2i DefaultSize{540, 960};

// Rounds, as a quotient may fall just short of a whole number: 0.5 s is 30 frames, and 0.005 s,
// being 0.3 of a frame, is none.
std::int64_t FramesIn(Seconds duration) { return std::llround(duration / Driver::FrameTime); }

}  // namespace

Driver::Driver(DriverOptions options) : clock_(options.Now) {
  if (options.Launch.Locale.empty()) options.Launch.Locale = "en";
  game_ = std::make_unique<desktop::Game>(
      options.Launch, desktop::Surroundings{.Clock = clock_,
                                            .Seed = options.Seed,
                                            .PixelSize = options.Launch.Size.value_or(DefaultSize),
                                            .Faults = options.Faults});
  StepFrame();
}

Driver::~Driver() = default;

Host& Driver::GetHost() {
  if (!game_) throw DriverError("the game has quit");
  return game_->GetHost();
}

void Driver::StepFrame() {
  clock_.Advance(FrameTime);
  GetHost().Loop().Tick(FrameTime);
  if (GetHost().Lifecycle().IsQuitRequested()) Quit();
}

void Driver::Wait(Seconds duration) {
  for (std::int64_t frames = FramesIn(duration); frames > 0 && !HasQuit(); --frames) StepFrame();
}

bool Driver::WaitUntil(const Callback<bool()>& condition, Seconds limit) {
  // The condition is tested before the first frame and again after the last, so a limit of zero
  // still tests it once. It is also tested after a quit, before HasQuit is looked at.
  for (std::int64_t frames = FramesIn(limit); !condition(); --frames) {
    if (frames <= 0 || HasQuit()) return false;
    StepFrame();
  }
  return true;
}

UiElement Driver::Element(std::string_view pathTail) {
  std::optional<UiElement> element = Find(pathTail);
  if (!element) throw DriverError(fmt::format("{} is not visible", pathTail));
  return *std::move(element);
}

void Driver::Shot(const std::filesystem::path& file) {
  Stage& stage = GetHost().GetStage();
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>(stage.GetFont());
  if (!renderer_->Capture(stage.Drawing(), stage.GetScreen().PixelSize()).SavePng(file)) {
    throw DriverError("cannot write " + file.string());
  }
}

void Driver::Tap(std::string_view pathTail) {
  const UiElement element = Element(pathTail);
  if (!element.Tappable) throw DriverError(element.Path + " is not tappable");
  Press(element.Bounds.Center());
  Release();
}

void Driver::Trace(std::string_view word) {
  const std::vector<Vec2> tiles = Sight().TilesFor(word);
  Send(PointerPressed{tiles.front()});
  for (std::size_t i = 1; i < tiles.size(); ++i) Send(PointerMoved{tiles[i]});
  Release();
}

void Driver::Send(InputEvent event) {
  GetHost().GetStage().GetInput().Post(std::move(event));
  StepFrame();
}

Vec2 Driver::ToScreen(Vec2 windowPoint) {
  // With a height of 960, a point 100 from the top becomes 860 from the bottom.
  return {windowPoint.x, static_cast<float>(GetHost().GetStage().GetScreen().PixelSize().y) - windowPoint.y};
}

void Driver::SetPaused(bool paused) {
  GetHost().Lifecycle().SetPaused(paused);
  StepFrame();
}

void Driver::Resize(Vec2i size) {
  GetHost().GetStage().GetScreen().Resize(size);
  StepFrame();
}

void Driver::Quit() {
  renderer_.reset();
  game_.reset();
}

}  // namespace lorvane::driver
