// A board of 500 elements. The aims: a millisecond a frame, 20 draw calls, and no allocation while at rest.
#include <cstdlib>
#include <memory>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/assets/pictures.h"
#include "engine/core/packaged.h"
#include "engine/host/host.h"
#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/scene/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "goal.h"

namespace {
thread_local std::int64_t allocations = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace lorvane {
namespace {

const Goal Aim("board", "AllMoving under 1000 us with draw_calls at most 20; AtRest with 0 allocations");
const Goal LandscapeAim("landscape", "LandscapeFirstShown under 16 ms, the length of a frame");

constexpr Vec2i PixelSize{1080, 1920};
// Each is a tile, a letter and a coin.
constexpr int CellCount = 167;
constexpr int ColumnCount = 12;
constexpr float CellSide = 88;

class Tile final : public Graphic {
  void BuildMesh(Mesh& mesh) override { mesh.AddRoundedRect(Object().LocalRect(), 20, Color::White()); }
};

class Board {
 public:
  Board() {
    SceneObject& canvas = host_.GetStage().Root().AddChild("board").Stretch();
    canvas.Add<Canvas>();
    canvas.Add<Image>(pictures_.Get("backgrounds/lake"), ImageType::Cover);
    canvas.Add<GridLayout>(ColumnCount);
    for (int i = 0; i < CellCount; ++i) {
      SceneObject& cell = canvas.AddChild("cell");
      cell.Add<Tile>();
      cell.Add<LayoutElement>().SetFixed(Vec2{CellSide});
      cell.AddChild("coin").SetSize({30, 30}).Add<Image>(pictures_.Get("coins/coin"));
      letters_.push_back(cell.AddChild("letter").Stretch().Add<Label>(Letter(i), 60));
    }
  }

  // Moves every cell, and makes the grid lay itself out again.
  void Stir() {
    ++step_;
    for (const Ref<Label>& letter : letters_)
      letter->Object().Parent()->SetRotation(static_cast<float>(step_ % 10));
    letters_.front()->SetText(Letter(step_));
    letters_.front()->Object().Parent()->MarkLayoutDirty();
  }

  // What the window does in a frame, short of the device.
  void RunFrame() {
    host_.Loop().Tick(Seconds{1.0 / 60});
    Stage& stage = host_.GetStage();
    if (drawnRevision_ == stage.Revision()) return;
    for (const Batcher::Batch& batch : batcher_.Build(stage.Drawing(), PixelSize)) {
      ++DrawCalls;
      Triangles += std::ssize(batch.Indices) / 3;
    }
    drawnRevision_ = stage.Revision();
  }

  std::int64_t DrawCalls = 0;
  std::int64_t Triangles = 0;

 private:
  static std::string Letter(int index) { return {static_cast<char>('A' + index % 26)}; }

  Host host_{PixelSize};
  Pictures pictures_{PackagedFolder()};
  Batcher batcher_{host_.GetStage().GetFont()};
  std::vector<Ref<Label>> letters_;
  std::uint64_t drawnRevision_ = 0;
  int step_ = 0;
};

void BoardFrame(benchmark::State& state, bool moving) {
  Board board;
  for (int warmUp = 0; warmUp < 3; ++warmUp) board.RunFrame();
  board.DrawCalls = board.Triangles = 0;
  std::int64_t allocated = 0;
  for (auto _ : state) {
    const std::int64_t before = allocations;
    if (moving) board.Stir();
    board.RunFrame();
    allocated += allocations - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocated), benchmark::Counter::kAvgIterations};
  state.counters["triangles"] = {static_cast<double>(board.Triangles), benchmark::Counter::kAvgIterations};
  state.counters["draw_calls"] = {static_cast<double>(board.DrawCalls), benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(BoardFrame, AllMoving, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BoardFrame, AtRest, false)->Unit(benchmark::kMicrosecond);

// A landscape, already decoded, made ready at the size it is shown on a full-height window.
void LandscapeFirstShown(benchmark::State& state) {
  Host host{PixelSize};
  const std::optional<Bitmap> pixels = Bitmap::Load(PackagedFolder() / "art/backgrounds/lake.png");
  if (!pixels) return state.SkipWithError("no landscape");
  for (auto _ : state) {
    state.PauseTiming();
    auto atlas = std::make_unique<Atlas>(host.GetStage().GetFont());
    const Sprite landscape = Sprite::FromBitmap(*pixels, Vec2{2400, 1920});
    state.ResumeTiming();
    benchmark::DoNotOptimize(atlas->Find(landscape, 1, 0.5f));
    state.PauseTiming();
    atlas.reset();
    state.ResumeTiming();
  }
}

// The shrink itself runs on a worker, which each iteration waits for while the clock is stopped: a fixed
// count keeps the run short.
BENCHMARK(LandscapeFirstShown)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace lorvane
