// The whole game on a still board, in front and minimised. The aim: nothing drawn, and under 1% of a core
// for sixty frames a second of the game's own work.
#include <chrono>

#include "engine/host/host.h"
#include "engine/render/batcher.h"
#include "goal.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

const Goal Aim(
    "idle", "share_of_core under 1 %, draw_calls at most 20; in front, frames are drawn only for what moves");

constexpr int Level = 40;
constexpr Seconds Settle{5};

struct Player final : ScenarioTest {
  void TestBody() override {}
};

void StillBoard(benchmark::State& state, bool minimised) {
  using Clock = std::chrono::steady_clock;
  Player player;
  player.PrepareProfile(Level);
  GetToABoard(player);
  player.Game().SetPaused(minimised);
  player.Wait(Settle);

  // As the window does: what changed is composed and drawn, unless the window is minimised.
  Stage& stage = player.Game().GetHost().GetStage();
  stage.Drawing();
  std::uint64_t drawn = stage.Revision();
  std::int64_t frames = 0;
  std::int64_t framesDrawn = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    player.Wait(driver::Driver::FrameTime);
    ++frames;
    if (!minimised && stage.Revision() != drawn) {
      stage.Drawing();
      drawn = stage.Revision();
      ++framesDrawn;
    }
  }
  const double frameSeconds = std::chrono::duration<double>(Clock::now() - start).count() / frames;
  // What the board costs the device when it is drawn.
  const auto drawCalls =
      Batcher(stage.GetFont()).Build(stage.Drawing(), stage.GetScreen().PixelSize()).size();
  Verdicts verdicts;
  verdicts.AtMost("share_of_core_%", frameSeconds * 60 * 100, 1);
  verdicts.AtMost("draw_calls", static_cast<double>(drawCalls), 20);
  verdicts.Note(fmt::format("frames_drawn {}", framesDrawn));
  verdicts.Report(state);
  state.counters["frames_drawn"] = static_cast<double>(framesDrawn);
}
BENCHMARK_CAPTURE(StillBoard, InFront, false)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK_CAPTURE(StillBoard, Minimised, true)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace lorvane
