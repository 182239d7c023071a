// The game's own work in a frame while a large board is being solved, drawing aside. The aims: 1 ms at the
// 99th percentile, and no frame over 16 ms.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "support/scenarios/board.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

constexpr int LargeLevel = 1503;
constexpr int FramesPerWord = 90;

struct Player final : ScenarioTest {
  void TestBody() override {}
};

void FramesOnALargeBoard(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Player player;
  player.PrepareProfile(LargeLevel);
  std::vector<double> frames;
  for (auto _ : state) {
    GetToABoard(player);
    player.Game().Trace(WordsToFind(player).front());
    const auto start = Clock::now();
    for (int frame = 0; frame < FramesPerWord; ++frame) {
      const auto before = Clock::now();
      player.Wait(driver::Driver::FrameTime);
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() / FramesPerWord);
  }
  std::ranges::sort(frames);
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["worst_ms"] = frames.back();
}
BENCHMARK(FramesOnALargeBoard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

}  // namespace
}  // namespace lorvane
