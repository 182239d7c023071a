// A thousand levels in a row through the driver, in a process of their own so that nothing else fills its
// memory. The aims: memory flat within 5% once the first levels have filled the caches, and the driver at
// least 100 times faster than real time.
#include <chrono>
#include <string>

#include <malloc.h>

#include "engine/host/host.h"
#include "goal.h"
#include "resident.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

const Goal Aim("levels", "memory_growth_% at most 5, times_real_time at least 100");

using Clock = std::chrono::steady_clock;

struct Player final : ScenarioTest {
  void TestBody() override {}
};

double HeapInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Level after level, as fast as the driver goes. Memory is read once the first levels have filled the caches.
void AThousandLevels(benchmark::State& state) {
  constexpr int WarmUpLevels = 20;
  constexpr int TrendLevels = 100;
  Player player;
  player.PrepareProfile(WarmUpLevels);
  for (int level = 0; level < WarmUpLevels; ++level) WinALevel(player);
  const double before = ResidentMegabytes();
  const double heapBefore = HeapInUse();
  const Seconds playedBefore = player.Game().GetHost().Loop().UnscaledTime();
  std::string trend = fmt::format("MB {:.1f}", before);
  int played = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    WinALevel(player);
    if (++played % TrendLevels == 0) trend += fmt::format(" {:.1f}", ResidentMegabytes());
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double simulated = (player.Game().GetHost().Loop().UnscaledTime() - playedBefore).count();
  Verdicts verdicts;
  verdicts.AtMost("memory_growth_%", (ResidentMegabytes() - before) / before * 100, 5);
  verdicts.AtLeast("times_real_time", simulated / wall, 100);
  verdicts.Note(trend);
  verdicts.Report(state);
  state.counters["resident_MB"] = ResidentMegabytes();
  state.counters["heap_kept_KB_per_level"] = (HeapInUse() - heapBefore) / 1024 / played;
  state.counters["level"] = static_cast<double>(player.Profile().HighestUnlockedLevel());
}
BENCHMARK(AThousandLevels)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
}  // namespace lorvane
