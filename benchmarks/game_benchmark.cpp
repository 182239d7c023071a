// The whole game through the driver, frame by frame: the board while words are traced, every view and popup
// as it opens and rests, and a thousand levels in a row. A frame's own work is its update and, when something
// changed, the drawing composed and batched for the device; the device's own work and the disk's flush aside.
// The work is timed by the main thread's own clock, the 16 ms of a frame by the wall's.
//
// The aims: 1 ms at the 99th percentile on the board and 2 ms on any screen; no frame over 16 ms as a level,
// view or popup opens; at most 20 draw calls on the board.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/host/host.h"
#include "engine/render/batcher.h"
#include "goal.h"
#include "navigation/popups/popup_flow_entity.h"
#include "navigation/popups/queue/popup_flow.h"
#include "navigation/views/i_navigation_manager.h"
#include "support/scenarios/board.h"
#include "support/scenarios/patient_player.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

const Goal Aim(
    "game",
    "board p99_work_ms at most 1 and draw_calls at most 20; any screen p99_work_ms at most 2; opening "
    "worst_ms at "
    "most 16; levels memory growth at most 5 %; driver at least 100 times real time");

using Clock = std::chrono::steady_clock;

// One of the largest boards: ten by ten with its bounty row, twelve words on seven letters.
constexpr int LargeLevel = 1979;
constexpr int MiddleLevel = 130;
constexpr Seconds Opening{3};

struct Player final : ScenarioTest {
  void TestBody() override {}

  // As in the player's window, landscapes are decoded away from the frames. The driver does without, so that
  // its runs repeat. A board that opens before its landscape has been decoded keeps the one behind it, and
  // the game logs that it has none to set.
  void LikeTheWindow() {
    Get<Assets>().DecodeOnWorkers();
    AcceptError("No Game Background to set");
  }
};

// Times every frame of the game from the work posted to it to its end, wherever the frames are asked for.
class FrameWatch {
 public:
  explicit FrameWatch(driver::Driver& game)
      : game_(game),
        host_(game.GetHost()),
        batcher_(host_.GetStage().GetFont()),
        state_(std::make_shared<Started>()) {
    end_ = host_.Loop().OnEveryFrame(FramePhase::EndOfFrame, [this] { Finish(); });
    // The window has drawn the screen before: its pictures and letters are on the device already.
    Stage& stage = host_.GetStage();
    batcher_.Build(stage.Drawing(), stage.GetScreen().PixelSize());
    drawn_ = stage.Revision();
    Expect();
  }

  // The frames since the last call, in milliseconds, and the most draw calls that one of them needed. A
  // frame's work is the main thread's own time, which other programs on a busy machine do not lengthen; its
  // length on the clock is what a player would see stall.
  struct Frames {
    std::vector<double> Milliseconds;
    std::vector<double> Work;
    int DrawCalls = 0;
    // Where the longest frame was: its view and the popup in front.
    std::string Slowest;

    double WorkPercentile(int percent) const {
      if (Work.empty()) return 0;
      std::vector<double> sorted = Work;
      std::ranges::sort(sorted);
      return sorted[(sorted.size() - 1) * percent / 100];
    }
    double Worst() const { return Milliseconds.empty() ? 0 : std::ranges::max(Milliseconds); }
    void Append(const Frames& more) {
      Milliseconds.insert(Milliseconds.end(), more.Milliseconds.begin(), more.Milliseconds.end());
      Work.insert(Work.end(), more.Work.begin(), more.Work.end());
      DrawCalls = std::max(DrawCalls, more.DrawCalls);
    }
  };
  Frames Take() { return std::exchange(frames_, {}); }

 private:
  struct Started {
    Clock::time_point At{};
    double WorkAt = 0;
  };

  static double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  void Expect() {
    host_.Loop().Main().Post([started = std::weak_ptr<Started>(state_)] {
      if (const auto state = started.lock()) {
        state->At = Clock::now();
        state->WorkAt = ThreadMilliseconds();
      }
    });
  }

  void Finish() {
    Stage& stage = host_.GetStage();
    int drawCalls = 0;
    if (stage.Revision() != drawn_) {
      const std::span<const Batcher::Batch> batches =
          batcher_.Build(stage.Drawing(), stage.GetScreen().PixelSize());
      drawCalls = static_cast<int>(batches.size());
      // As the renderer does: a recording is drawn once, into a texture of its own, by a batcher of its own.
      // One that leaves the screen is forgotten, and drawn again if it comes back.
      std::set<const Recording*> shown;
      for (const Batcher::Batch& batch : batches) {
        const Recording* recorded = batch.Source->Recorded;
        if (!recorded || !shown.insert(recorded).second || recordingsDrawn_.contains(recorded)) continue;
        Batcher(stage.GetFont(), batcher_).Build(recorded->List, recorded->PixelSize);
        recorded->LetGoOfPictures();
      }
      recordingsDrawn_ = std::move(shown);
      drawn_ = stage.Revision();
    }
    if (state_->At != Clock::time_point{}) {
      const double spent = std::chrono::duration<double, std::milli>(Clock::now() - state_->At).count();
      const double work = ThreadMilliseconds() - state_->WorkAt;
      if (spent > frames_.Worst()) {
        const std::vector<std::string> popups = game_.Popups();
        frames_.Slowest =
            fmt::format("{}{}{}, {:.1f} ms of work", NameOf(game_.View()), popups.empty() ? "" : " with ",
                        popups.empty() ? "" : popups.back(), work);
      }
      frames_.Milliseconds.push_back(spent);
      frames_.Work.push_back(work);
      frames_.DrawCalls = std::max(frames_.DrawCalls, drawCalls);
    }
    state_->At = {};
    Expect();
  }

  driver::Driver& game_;
  Host& host_;
  Batcher batcher_;
  std::shared_ptr<Started> state_;
  Subscription end_;
  std::uint64_t drawn_ = 0;
  // Those on screen at the last drawing.
  std::set<const Recording*> recordingsDrawn_;
  Frames frames_;
};

void DismissPopups(Player& player) {
  auto& queue = player.Get<navigation::IPopupFlowManager>();
  player.Wait(1s);
  for (int left = 10; left > 0 && !player.Game().Popups().empty(); --left) {
    queue.Remove(queue.Active().Value().Token);
    player.Wait(1s);
  }
}

// A player of the middle of the game, at home with nothing in front.
Player& AtHome() {
  static Player* const player = [] {
    auto* made = new Player;
    made->PrepareProfile(MiddleLevel,
                         [](data::UserData& profile) { profile.SetCollectionWelcomePackGiven(true); });
    made->StartAtHome();
    made->LikeTheWindow();
    DismissPopups(*made);
    return made;
  }();
  return *player;
}

void BoardWhilePlaying(benchmark::State& state) {
  Player player;
  player.PrepareProfile(LargeLevel);
  player.LikeTheWindow();
  GetToABoard(player);
  FrameWatch watch(player.Game());
  FrameWatch::Frames played;
  for (auto _ : state) {
    const std::vector<std::string> words = WordsToFind(player);
    // The last word ends the level.
    for (std::size_t word = 0; word + 1 < words.size(); ++word) {
      player.Game().Trace(words[word]);
      player.Wait(1.5s);
    }
    played.Append(watch.Take());
  }
  Verdicts verdicts;
  verdicts.AtMost("p99_work_ms", played.WorkPercentile(99), 1);
  verdicts.AtMost("draw_calls", played.DrawCalls, 20);
  verdicts.Report(state);
  state.counters["worst_ms"] = played.Worst();
}
BENCHMARK(BoardWhilePlaying)->Unit(benchmark::kMillisecond)->Iterations(1);

// Opened from home, looked at for a while, and left.
void OpeningAView(benchmark::State& state, ViewEntityId view) {
  Player& player = AtHome();
  FrameWatch watch(player.Game());
  FrameWatch::Frames opening;
  FrameWatch::Frames all;
  for (auto _ : state) {
    watch.Take();
    if (view == ViewEntityId::Game) {
      player.Tap("main/play");
    } else {
      player.Get<navigation::INavigationManager>().GoTo(view);
    }
    player.Wait(Opening);
    // Other threads read a view's pictures in real time, which the driver's frames outrun.
    auto& navigation = player.Get<navigation::INavigationManager>();
    for (int frame = 0; frame < 10'000 && !navigation.Value().IsAtRest(); ++frame) {
      std::this_thread::sleep_for(1ms);
      player.Wait(driver::Driver::FrameTime);
    }
    if (player.Game().View() != view) return state.SkipWithError("The view did not open");
    FrameWatch::Frames frames = watch.Take();
    opening.Milliseconds.push_back(frames.Worst());
    all.Append(frames);
    state.PauseTiming();
    for (int left = 5; left > 0 && player.Shows("card/ok"); --left, player.Wait(2s)) player.Tap("card/ok");
    if (view == ViewEntityId::Game) {
      OpenSideMenu(player);
      player.Tap("shortcuts/home");
    } else {
      player.Get<navigation::INavigationManager>().GoTo(ViewEntityId::Home);
    }
    DismissPopups(player);
    player.WaitForView(ViewEntityId::Home);
    state.ResumeTiming();
  }
  Verdicts verdicts;
  verdicts.AtMost("p99_work_ms", all.WorkPercentile(99), 2);
  verdicts.AtMost("worst_ms", opening.Worst(), 16);
  verdicts.Report(state);
}
BENCHMARK_CAPTURE(OpeningAView, Level, ViewEntityId::Game)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(OpeningAView, Shop, ViewEntityId::Shop)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(OpeningAView, DailyPuzzleCalendar, ViewEntityId::DailyPuzzleCalendar)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(OpeningAView, Collection, ViewEntityId::Collection)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(OpeningAView, Badges, ViewEntityId::Badges)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(OpeningAView, Avatar, ViewEntityId::Avatar)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(OpeningAView, Team, ViewEntityId::Team)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(OpeningAView, Leaderboard, ViewEntityId::Leaderboard)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(OpeningAView, League, ViewEntityId::League)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each kind of popup in turn, over home. The slowest is named.
void OpeningEveryPopup(benchmark::State& state) {
  Player& player = AtHome();
  FrameWatch watch(player.Game());
  FrameWatch::Frames all;
  double worst = 0;
  std::string slowest;
  int kinds = 0;
  for (auto _ : state) {
    for (navigation::PopupFlowEntity<>* kind :
         player.Game().Services().ResolveAll<navigation::PopupFlowEntity<>>()) {
      watch.Take();
      kind->Display();
      player.Wait(kind->GetKind().Delay + Opening);
      const FrameWatch::Frames frames = watch.Take();
      if (frames.Worst() > worst) worst = frames.Worst(), slowest = NameOf(kind->Id());
      all.Append(frames);
      DismissPopups(player);
      player.Game().TakeErrors();
      ++kinds;
    }
  }
  Verdicts verdicts;
  verdicts.AtMost("p99_work_ms", all.WorkPercentile(99), 2);
  verdicts.AtMost("worst_ms", worst, 16);
  verdicts.Note("slowest " + slowest);
  verdicts.Report(state);
  state.counters["kinds"] = kinds;
}
BENCHMARK(OpeningEveryPopup)->Unit(benchmark::kMillisecond)->Iterations(1);

// Level after level with every screen met on the way: boards, ends of levels, chapters and their popups.
void AHundredLevels(benchmark::State& state) {
  constexpr int FirstLevel = 20;
  Player player;
  player.PrepareProfile(FirstLevel);
  player.LikeTheWindow();
  WinALevel(player);
  FrameWatch watch(player.Game());
  for (auto _ : state) WinALevel(player);
  const FrameWatch::Frames frames = watch.Take();
  Verdicts verdicts;
  verdicts.AtMost("p99_work_ms", frames.WorkPercentile(99), 2);
  verdicts.AtMost("worst_ms", frames.Worst(), 16);
  verdicts.Note("slowest on " + frames.Slowest);
  verdicts.Report(state);
  state.counters["frames"] = static_cast<double>(frames.Milliseconds.size());
}
BENCHMARK(AHundredLevels)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace lorvane
