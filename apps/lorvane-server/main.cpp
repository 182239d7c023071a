// Runs the game's backend alone, for several games to share.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "../command_line.h"
#include "engine/core/clock.h"
#include "server/local_server.h"

namespace {

// Each connection is an open file, and the usual soft limit would allow fewer than are wanted.
void AllowOpenFiles(int connections) {
  constexpr rlim_t Spare = 256;
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // Raises the soft limit to the connections plus Spare, within the hard limit, and never lowers
  // it. With 1024 soft and 4096 hard, 2000 connections give 2256, 5000 give 4096 and 500 leave
  // 1024.
  limit.rlim_cur =
      std::max(limit.rlim_cur, std::min(limit.rlim_max, static_cast<rlim_t>(connections) + Spare));
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lorvane::server;

  std::string database;
  std::string seed;
  ListenOptions listen{.Port = 8470, .Threads = 16};
  // Added to the machine's clock, which the server otherwise keeps.
  std::int64_t clockShift = 0;

  CLI::App app("The Lorvane server. Start games with --backend URL to share it.");
  lorvane::SetUpCommandLine(app, "lorvane-server");
  app.add_option("--db", database, "The database file, created if missing")->required();
  app.add_option("--host", listen.Host, "The address to listen on")->capture_default_str();
  app.add_option("--port", listen.Port, "The port; 0 takes a free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("--peer-limit", listen.ConnectionsPerPeer,
                 "The connections one address may hold open at once")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--seed", seed, "Players, teams and seasons to put in a database that has no player yet")
      ->check(CLI::ExistingFile);
  app.add_option_function<std::string>(
      "--now",
      [&clockShift](const std::string& text) {
        const std::optional<lorvane::DateTime> now = lorvane::DateTime::Parse(text);
        if (!now) throw CLI::ValidationError("--now", "expected a time such as 2026-03-02T10:00:00");
        // Keeps the distance from the real clock, not the time itself: for a start one hour ahead
        // the shift is 3600, and ten seconds later the server's clock is still 3600 seconds ahead.
        clockShift = lorvane::ToUniversalTime(*now).UnixSeconds() - std::time(nullptr);
      },
      "The local time to start at, for trying out seasons and periods; the clock then runs on");
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A new thread inherits this mask, so it must be set before the server is made; a signal that
  // reached an unblocked thread would end the process at once, without the server's destructor.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  AllowOpenFiles(listen.MaxConnections);
  try {
    LocalServer server(database, [clockShift] { return std::time(nullptr) + clockShift; }, listen);
    // A restart with the same --seed leaves a database that already has players as it is.
    if (!seed.empty() && !server.Controls().HasPlayers()) server.Controls().SeedFromFile(seed);
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe or file is buffered and main is about to block, so without the flush a
    // waiting program would not see the line.
    std::fflush(stdout);

    int received = 0;
    // Sleeps until SIGINT or SIGTERM; leaving the block then destroys the server, and main returns
    // 0.
    sigwait(&stopSignals, &received);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lorvane-server: {}\n", error.what());
    return 1;
  }
}
