// The whole game through the driver, frame by frame: the board while words are traced, every view and popup
// as it opens and rests, and a thousand levels in a row. A frame's own work is its update and, when something
// changed, the drawing composed and batched for the device; the device's own work and the disk's flush aside.
//
// The aims: 1 ms at the 99th percentile on the board and 2 ms on any screen; no frame over 16 ms as a level,
// view or popup opens; at most 20 draw calls on the board.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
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
    "board p99_ms at most 1 and draw_calls at most 20; any screen p99_ms at most 2; opening worst_ms at "
    "most 16; levels memory growth at most 5 %; driver at least 100 times real time");

using Clock = std::chrono::steady_clock;

// One of the largest boards: ten by ten with its bounty row, twelve words on seven letters.
constexpr int LargeLevel = 1979;
constexpr int MiddleLevel = 130;
constexpr Seconds Opening{3};

struct Player final : ScenarioTest {
  void TestBody() override {}

  // As in the player's window, landscapes are decoded away from the frames. The driver does without, so that
  // its runs repeat.
  void LikeTheWindow() { Get<Assets>().DecodeOnWorkers(); }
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

  // The frames since the last call, in milliseconds, and the most draw calls that one of them needed.
  struct Frames {
    std::vector<double> Milliseconds;
    int DrawCalls = 0;
    // Where the slowest frame was: its view and the popup in front.
    std::string Slowest;

    double Percentile(int percent) const {
      if (Milliseconds.empty()) return 0;
      std::vector<double> sorted = Milliseconds;
      std::ranges::sort(sorted);
      return sorted[(sorted.size() - 1) * percent / 100];
    }
    double Worst() const { return Milliseconds.empty() ? 0 : std::ranges::max(Milliseconds); }
  };
  Frames Take() { return std::exchange(frames_, {}); }

 private:
  struct Started {
    Clock::time_point At{};
  };

  void Expect() {
    host_.Loop().Main().Post([started = std::weak_ptr<Started>(state_)] {
      if (const auto state = started.lock()) state->At = Clock::now();
    });
  }

  void Finish() {
    Stage& stage = host_.GetStage();
    int drawCalls = 0;
    if (stage.Revision() != drawn_) {
      drawCalls = static_cast<int>(batcher_.Build(stage.Drawing(), stage.GetScreen().PixelSize()).size());
      drawn_ = stage.Revision();
    }
    if (state_->At != Clock::time_point{}) {
      const double spent = std::chrono::duration<double, std::milli>(Clock::now() - state_->At).count();
      if (spent > frames_.Worst()) {
        const std::vector<std::string> popups = game_.Popups();
        frames_.Slowest = fmt::format("{}{}{}", NameOf(game_.View()), popups.empty() ? "" : " with ",
                                      popups.empty() ? "" : popups.back());
      }
      frames_.Milliseconds.push_back(spent);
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
    FrameWatch::Frames frames = watch.Take();
    played.Milliseconds.insert(played.Milliseconds.end(), frames.Milliseconds.begin(),
                               frames.Milliseconds.end());
    played.DrawCalls = std::max(played.DrawCalls, frames.DrawCalls);
  }
  Verdicts verdicts;
  verdicts.AtMost("p99_ms", played.Percentile(99), 1);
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
  std::vector<double> all;
  for (auto _ : state) {
    watch.Take();
    if (view == ViewEntityId::Game) {
      player.Tap("main/play");
    } else {
      player.Get<navigation::INavigationManager>().GoTo(view);
    }
    player.Wait(Opening);
    if (player.Game().View() != view) return state.SkipWithError("The view did not open");
    FrameWatch::Frames frames = watch.Take();
    opening.Milliseconds.push_back(frames.Worst());
    all.insert(all.end(), frames.Milliseconds.begin(), frames.Milliseconds.end());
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
  const FrameWatch::Frames frames{all, 0};
  Verdicts verdicts;
  verdicts.AtMost("p99_ms", frames.Percentile(99), 2);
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
  std::vector<double> all;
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
      all.insert(all.end(), frames.Milliseconds.begin(), frames.Milliseconds.end());
      DismissPopups(player);
      player.Game().TakeErrors();
      ++kinds;
    }
  }
  Verdicts verdicts;
  verdicts.AtMost("p99_ms", FrameWatch::Frames{all, 0}.Percentile(99), 2);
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
  verdicts.AtMost("p99_ms", frames.Percentile(99), 2);
  verdicts.AtMost("worst_ms", frames.Worst(), 16);
  verdicts.Note("slowest on " + frames.Slowest);
  verdicts.Report(state);
  state.counters["frames"] = static_cast<double>(frames.Milliseconds.size());
}
BENCHMARK(AHundredLevels)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace lorvane
