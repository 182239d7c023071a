// The game's own work on a large board, drawing aside. The aims: a frame takes 1 ms at the 99th percentile
// and never over 16 ms; a level is built, cells and all, within 8 ms.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "contracts/level/level_data_loader.h"
#include "data/words/corpus.h"
#include "goal.h"
#include "support/scenarios/board.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

const Goal Aim("large board",
               "frames p99_ms at most 1 and worst_ms at most 16; a level built in p99_ms at most 8");

// One of the largest boards: ten by ten with its bounty row, twelve words on seven letters.
constexpr int LargeLevel = 1979;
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
  Verdicts verdicts;
  verdicts.AtMost("p99_ms", frames[frames.size() * 99 / 100], 1);
  verdicts.AtMost("worst_ms", frames.back(), 16);
  verdicts.Report(state);
}
BENCHMARK(FramesOnALargeBoard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

// From the puzzle's arrival to a board that every controller has set up, as when a level opens.
void BuildingALargeLevel(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Player player;
  player.PrepareProfile(LargeLevel);
  GetToABoard(player);
  const data::LevelData shown = player.Game().Level().value();
  auto& loader = player.Get<contracts::ILevelDataLoader>();
  auto& random = player.Get<Random>();
  const auto corpus = player.Game().Services().ResolveShared<data::ICorpus>();

  std::vector<double> builds;
  for (auto _ : state) {
    data::Puzzle puzzle(shown.OverallIndex(), shown.PuzzleData(), random);
    data::GameSave save(data::GameSaveType::HighestUnlockedMainLevel, {}, shown.PuzzleData().hash);
    const auto before = Clock::now();
    loader.SetLevel(corpus, std::move(puzzle), std::move(save));
    const std::chrono::duration<double> spent = Clock::now() - before;
    state.SetIterationTime(spent.count());
    builds.push_back(spent.count() * 1000);
    player.Wait(driver::Driver::FrameTime);
  }
  std::ranges::sort(builds);
  state.counters["cells"] =
      static_cast<double>(player.Game().Level()->HintData().GameboardLettersData.size());
  Verdicts verdicts;
  verdicts.AtMost("p99_ms", builds[builds.size() * 99 / 100], 8);
  verdicts.Report(state);
  state.counters["worst_ms"] = builds.back();
}
BENCHMARK(BuildingALargeLevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace
}  // namespace lorvane
