// Still screens: the board in front and minimised, and home while its landscape's scenery moves, season by
// season. The aim: under 1% of a core for sixty frames a second of the game's own work, and a frame drawn for
// what moves cheap to build.
#include <chrono>
#include <utility>

#include "engine/host/host.h"
#include "engine/render/batcher.h"
#include "goal.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

const Goal Aim(
    "idle",
    "share_of_core under 1 %, draw_calls at most 20 (30 with scenery), draw_us under 2000; frames are "
    "drawn only for what moves, and none while minimised");

constexpr Seconds Settle{5};

struct Player final : ScenarioTest {
  void TestBody() override {}
};

// Runs frames as the window does: what changed is composed and drawn, unless the window is minimised.
void Measure(benchmark::State& state, Player& player, bool minimised, double drawCallGoal) {
  using Clock = std::chrono::steady_clock;
  player.Game().SetPaused(minimised);
  player.Wait(Settle);

  Stage& stage = player.Game().GetHost().GetStage();
  stage.Drawing();
  std::uint64_t drawn = stage.Revision();
  std::int64_t frames = 0;
  std::int64_t framesDrawn = 0;
  Clock::duration running{};
  Clock::duration drawing{};
  Batcher batcher(stage.GetFont());
  for (auto _ : state) {
    const auto start = Clock::now();
    player.Wait(driver::Driver::FrameTime);
    running += Clock::now() - start;
    ++frames;
    if (minimised || std::exchange(drawn, stage.Revision()) == drawn) continue;
    // What a window does with a frame that changed, short of the graphics card's share.
    ++framesDrawn;
    const auto before = Clock::now();
    batcher.Build(stage.Drawing(), stage.GetScreen().PixelSize());
    drawing += Clock::now() - before;
  }
  const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  const auto drawCalls = batcher.Build(stage.Drawing(), stage.GetScreen().PixelSize()).size();

  Verdicts verdicts;
  verdicts.AtMost("share_of_core_%", seconds(running) / static_cast<double>(frames) * 60 * 100, 1);
  verdicts.AtMost("draw_calls", static_cast<double>(drawCalls), drawCallGoal);
  if (framesDrawn > 0) {
    verdicts.AtMost("draw_us", seconds(drawing) / static_cast<double>(framesDrawn) * 1e6, 2000);
  }
  verdicts.Note(fmt::format("frames_drawn {} of {}", framesDrawn, frames));
  verdicts.Report(state);
  state.counters["frames_drawn"] = static_cast<double>(framesDrawn);
}

void StillBoard(benchmark::State& state, bool minimised) {
  Player player;
  player.PrepareProfile(40);
  GetToABoard(player);
  Measure(state, player, minimised, 20);
}
BENCHMARK_CAPTURE(StillBoard, InFront, false)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK_CAPTURE(StillBoard, Minimised, true)->Unit(benchmark::kMicrosecond)->Iterations(600);

void StillHome(benchmark::State& state, DateTime now) {
  Player player;
  player.Options.Now = now;
  // Before any event opens, so that nothing but the greeting of a long absence comes up.
  player.PrepareProfile(15);
  player.StartAtHome();
  player.WaitFor("a greeting or none", [&] { return !player.Game().IsBlocked(); });
  if (!player.Game().Popups().empty()) player.Tap("collect");
  Measure(state, player, false, 30);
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
