// Budget: a list of 10,000 rows scrolls at the cost of one of 50.
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "goal.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

const Goal Aim("list", "ScrollFrame/10000 takes no longer than ScrollFrame/50");

constexpr float RowHeight = 150;

class RankList final : public RecyclingList {
  std::unique_ptr<ItemView> CreateView(int) override {
    auto view = std::make_unique<ItemView>();
    view->Root = Content().AddChild("row").SetHeight(RowHeight);
    view->Root->Add<Label>();
    return view;
  }
  void UpdateView(ItemView& view) override {
    view.Root->Get<Label>()->SetText(fmt::format("Player {:05}", view.ItemIndex));
  }
};

struct Scenery final : StageTest {
  void TestBody() override {}
};

// One frame of scrolling to and fro over the last 50 rows, with its layout and batching.
void ScrollFrame(benchmark::State& state) {
  constexpr int RowsCovered = 50;
  constexpr double Sweep = 2800;
  const auto rows = static_cast<int>(state.range(0));
  Scenery scenery;
  auto& list = scenery.Root().AddChild("list").Stretch().Add<RankList>();
  list.ResetItems(rows);
  scenery.StepFrames();

  double phase = 0;
  for (auto _ : state) {
    list.SetOffset((rows - RowsCovered) * RowHeight + Sweep * (1 + std::sin(phase += 0.02)));
    scenery.StepFrames();
    benchmark::DoNotOptimize(&scenery.GetStage().Drawing());
  }
}
BENCHMARK(ScrollFrame)->Arg(50)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lorvane
