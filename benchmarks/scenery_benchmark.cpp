// The home screen left alone while its landscape's scenery moves, season by season. Nothing but the scenery
// moves, so each frame drawn is its doing. The aim: the game's own work under 1% of a core, and a frame drawn
// for it cheap to build.
#include <chrono>
#include <utility>

#include "engine/host/host.h"
#include "engine/render/batcher.h"
#include "goal.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

const Goal Aim("scenery", "share_of_core under 1 %, draw_us under 2000, draw_calls at most 30");

// Before any event opens, so that nothing but the greeting of a long absence comes up.
constexpr int Level = 15;
constexpr Seconds Settle{5};

struct Player final : ScenarioTest {
  void TestBody() override {}
};

void StillHome(benchmark::State& state, DateTime now) {
  using Clock = std::chrono::steady_clock;
  Player player;
  player.Options.Now = now;
  player.PrepareProfile(Level);
  player.StartAtHome();
  player.WaitFor("a greeting or none", [&] { return !player.Game().IsBlocked(); });
  if (!player.Game().Popups().empty()) player.Tap("collect");
  player.Wait(Settle);

  Stage& stage = player.Game().GetHost().GetStage();
  // As a window does: drawn once, then again only when something has changed since.
  stage.Drawing();
  std::uint64_t drawn = stage.Revision();
  std::int64_t frames = 0, framesDrawn = 0;
  Clock::duration running{}, drawing{};
  std::size_t drawCalls = 0;
  Batcher batcher(stage.GetFont());
  for (auto _ : state) {
    const auto start = Clock::now();
    player.Wait(driver::Driver::FrameTime);
    running += Clock::now() - start;
    ++frames;
    if (std::exchange(drawn, stage.Revision()) == drawn) continue;
    // What a window does with a frame that changed, short of the graphics card's share.
    ++framesDrawn;
    const auto before = Clock::now();
    drawCalls = batcher.Build(stage.Drawing(), stage.GetScreen().PixelSize()).size();
    drawing += Clock::now() - before;
  }
  const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  state.counters["share_of_core_%"] = seconds(running) / static_cast<double>(frames) * 60 * 100;
  state.counters["frames_drawn_%"] = 100.0 * static_cast<double>(framesDrawn) / static_cast<double>(frames);
  state.counters["draw_us"] = framesDrawn ? seconds(drawing) / static_cast<double>(framesDrawn) * 1e6 : 0;
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK_CAPTURE(StillHome, Summer, DateTime(2026, 6, 15, 10))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(StillHome, Halloween, DateTime(2026, 10, 25, 10))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(StillHome, Winter, DateTime(2026, 1, 20, 10))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(StillHome, Christmas, DateTime(2026, 12, 20, 10))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

}  // namespace
}  // namespace lorvane
