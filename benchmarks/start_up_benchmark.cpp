// A new player's launch, and restarts. The aims: the game scene within 400 ms, and memory that stays flat.
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "backend/sign_in/auth_controller.h"
#include "driver/driver.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane {
namespace {

constexpr int WarmUpRestarts = 5;
constexpr int Restarts = 100;

// The frames that it took.
int WaitForScene(driver::Driver& game, std::string_view name) {
  int frames = 0;
  if (!game.WaitUntil([&] { return ++frames, game.SceneName() == name; }))
    throw std::runtime_error("No such scene came");
  return frames;
}

void Restart(driver::Driver& game) {
  game.Services().Resolve<backend::AuthController>().Restart();
  WaitForScene(game, "StartUp");
  WaitForScene(game, "Game");
  game.Wait(1s);
}

double HeapInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// The time is the work alone: a window also paces these frames at 60 a second.
void Launch(benchmark::State& state) {
  for (auto _ : state) {
    const TemporaryFolder folder;
    driver::Driver game({.Launch = {.DataFolder = folder.Path()}});
    state.counters["frames"] = WaitForScene(game, "Game");
  }
}
BENCHMARK(Launch)->Unit(benchmark::kMillisecond)->UseRealTime();

void RestartManyTimes(benchmark::State& state) {
  const TemporaryFolder folder;
  driver::Driver game({.Launch = {.DataFolder = folder.Path()}});
  WaitForScene(game, "Game");
  for (int restart = 0; restart < WarmUpRestarts; ++restart) Restart(game);
  const double before = HeapInUse();
  for (auto _ : state) Restart(game);
  state.counters["bytes_kept"] = {HeapInUse() - before, benchmark::Counter::kAvgIterations};
}
BENCHMARK(RestartManyTimes)->Unit(benchmark::kMillisecond)->Iterations(Restarts);

}  // namespace
}  // namespace lorvane
