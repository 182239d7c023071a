// A new player's launch in a real window, beside a window that holds nothing, started the same way one after
// the other. The aims: the game scene within 400 ms more than the empty window, and within 60 MB more of
// memory.
//
// Without a display of its own it starts a virtual X server. With --game FOLDER it is the game: it plays as
// the player's window does, and says when the game scene has been drawn.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "desktop/game.h"
#include "desktop/window/play.h"
#include "desktop/window/window.h"
#include "engine/host/host.h"
#include "goal.h"
#include "resident.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane {
namespace {

const Goal Aim("launch", "game_ms - empty_ms at most 400, game_MB - empty_MB at most 60");

constexpr Vec2i WindowSize{540, 960};
constexpr int Launches = 5;

using Pipe = std::unique_ptr<FILE, decltype(&pclose)>;

Pipe StartShell(const std::string& script) { return {popen(script.c_str(), "r"), pclose}; }

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The player's window, as the game's own program opens it, until the game scene has been on screen once.
int PlayUntilTheGameScene(const std::filesystem::path& folder) {
  const desktop::LaunchOptions options{.DataFolder = folder, .Size = WindowSize};
  desktop::Window window(options.Size);
  SystemClock clock;
  desktop::Game game(
      options, {.Clock = clock, .Seed = Random::FreshSeed(), .PixelSize = window.PixelSize(), .Live = true});
  Host& host = game.GetHost();
  bool drawn = false;
  const Subscription watch = host.Loop().OnEveryFrame(FramePhase::Update, [&] {
    const Scene* scene = host.Scenes().Current();
    if (!scene || scene->Name() != "Game") return;
    // The frame that started it has been shown by now.
    if (drawn && !host.Lifecycle().IsQuitRequested()) {
      fmt::print("shown {} {}\n", Now(), std::lround(ResidentMegabytes() * 1024));
      std::fflush(stdout);
      host.Lifecycle().RequestQuit();
    }
    drawn = true;
  });
  desktop::RunFrames(window, host);
  return 0;
}

// A virtual X server, unless there is a display already.
class Display {
 public:
  Display() {
    if (std::getenv("DISPLAY")) return;
    server_ = StartShell("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -noreset 2>/dev/null");
    int display = 0;
    if (!server_ || std::fscanf(server_.get(), "%d %d", &serverProcess_, &display) != 2)
      throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", display).c_str(), true);
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() {
    if (serverProcess_ > 0) kill(serverProcess_, SIGTERM);
  }

 private:
  Pipe server_{nullptr, pclose};
  pid_t serverProcess_ = 0;
};

struct Shown {
  double Milliseconds = 0;
  double Megabytes = 0;
};

// From the start of the program to its window on screen.
Shown Launch(const std::string& command) {
  const std::int64_t start = Now();
  const Pipe program = StartShell("exec " + command);
  long long shown = 0;
  long resident = 0;
  if (!program || std::fscanf(program.get(), "shown %lld %ld", &shown, &resident) != 2)
    throw std::runtime_error("No window from " + command);
  return {static_cast<double>(shown - start) / 1e6, static_cast<double>(resident) / 1024};
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void LaunchBesideAnEmptyWindow(benchmark::State& state) {
  const Display display;
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string empty =
      fmt::format("{} {} {}", (programs / "empty_window").string(), WindowSize.x, WindowSize.y);
  std::vector<double> emptyMs, gameMs, emptyMb, gameMb;
  for (auto _ : state) {
    const TemporaryFolder folder;
    const Shown bare = Launch(empty);
    const Shown game =
        Launch(fmt::format("{} --game {}", (programs / "launch_benchmark").string(), folder.Path().string()));
    emptyMs.push_back(bare.Milliseconds);
    gameMs.push_back(game.Milliseconds);
    emptyMb.push_back(bare.Megabytes);
    gameMb.push_back(game.Megabytes);
    state.SetIterationTime(game.Milliseconds / 1000);
  }
  Verdicts verdicts;
  verdicts.AtMost("launch_ms_more", Median(gameMs) - Median(emptyMs), 400);
  verdicts.AtMost("resident_MB_more", Median(gameMb) - Median(emptyMb), 60);
  verdicts.Report(state);
  state.counters["game_ms"] = Median(gameMs);
  state.counters["empty_ms"] = Median(emptyMs);
  state.counters["game_MB"] = Median(gameMb);
  state.counters["empty_MB"] = Median(emptyMb);
}
BENCHMARK(LaunchBesideAnEmptyWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Launches);

}  // namespace
}  // namespace lorvane

int main(int argc, char** argv) try {
  if (argc == 3 && std::string_view(argv[1]) == "--game") return lorvane::PlayUntilTheGameScene(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "launch_benchmark: {}\n", error.what());
  return 1;
}
