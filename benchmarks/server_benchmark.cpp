// Goals: 1,000 scores a second from 50 clients with none lost, a group read whose cost does not grow
// with the number of players, and logins that answer within a second beside a thousand slow connections.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "goal.h"
#include "server/local_server.h"
#include "support/server/server_process.h"
#include "support/server/slow_clients.h"
#include "support/server/test_service.h"

namespace lorvane::server {
namespace {

// Each post adds a single point, so a player's total is also the number of that player's posts
// that were stored.
const Json::Object Point{{"sid", TestService::TournamentSeason}, {"s", 1}};

// Every client has a thread and a connection of its own and posts one score after another. One
// iteration sends 50 * 100 = 5,000 scores. The players' totals are then read back and summed, and
// what is missing from 5,000 is the "lost" counter.
void ScoresFromFiftyClients(benchmark::State& state) {
  constexpr int Clients = 50;
  constexpr int ScoresEach = 100;
  const auto folder =
      std::filesystem::temp_directory_path() / ("lorvane-benchmark-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  {
    // The listener's handler refers to the service, so the service is declared first and destroyed
    // last. The block ends both before the folder with the database is removed.
    TestService service(folder / "server.db");
    const HttpListener listener([&](const Request& request) { return service.Handle(request); },
                                {.Threads = 16});
    std::vector<TestService::Player> players;
    for (int i = 0; i < Clients; ++i) players.push_back(service.LogIn(std::to_string(i)));

    for (auto _ : state) {
      // The threads join when this vector goes out of scope at the end of the iteration, so the
      // measured time runs until the last client has finished.
      std::vector<std::jthread> clients;
      for (const auto& player : players) {
        clients.emplace_back([&] {
          httplib::Client client(listener.Url());
          for (int i = 0; i < ScoresEach; ++i) {
            // The reply is not looked at: a post that fails shows up later as a score missing from
            // the totals.
            client.Post("/Leaderboard/AddScore", {{"Vantor-UserToken", player.Token}}, Json(Point).Dump(),
                        "application/json");
          }
        });
      }
    }

    const auto sent = state.iterations() * Clients * ScoresEach;
    double stored = 0;
    // A player without a stored score adds 0, so all of that player's posts count as lost.
    for (const auto& player : players)
      stored += service.Post(player, "/Leaderboard/GetUserStatus")["s"].Or(0.0);
    state.SetItemsProcessed(sent);
    state.counters["lost"] = static_cast<double>(sent) - stored;
    state.SetLabel("goal: 1k/s, none lost");
  }
  std::filesystem::remove_all(folder);
}
// The work is done on other threads, so the rate has to come from wall time and not from the CPU
// time of this one.
BENCHMARK(ScoresFromFiftyClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The reader is one of the players, so the seeding starts at 1: for 1,000 it adds 999 others, with
// scores that repeat from 0 to 89. The same request is then timed at both sizes, and the two times
// are to be compared.
void GroupReadAmongPlayers(benchmark::State& state) {
  TestService service;
  const auto reader = service.LogIn("reader");
  service.Post(reader, "/Leaderboard/AddScore", Point);
  Json::Array others;
  for (int i = 1; i < state.range(0); ++i)
    others.push_back(Json::Object{{"id", std::to_string(i)}, {"score", i % 90}});
  service.Seed({Json::Object{{"players", others}}, "seed"});

  for (auto _ : state) benchmark::DoNotOptimize(service.Post(reader, "/Leaderboard/GetCurrentGroup", Point));
  state.SetLabel("goal: the same at both sizes");
}
BENCHMARK(GroupReadAmongPlayers)->Arg(1'000)->Arg(100'000)->Iterations(2'000)->Unit(benchmark::kMicrosecond);

const Goal Aim("slow connections",
               "held at least 1000 silent, trickling or half-sent connections; login_p99_ms at most 1000 "
               "both alone and beside them");

// The 99th percentile of logins one after another, in milliseconds; one that fails counts as the client's
// whole patience.
double LoginP99(const std::string& url, const std::string& who, int logins) {
  using Clock = std::chrono::steady_clock;
  // Patience bounds each wait of the client, and Limit bounds the run as a whole. With logins that
  // each time out after 3 s, the third ends at 9 s, past the 8 s, and the other 97 of 100 are
  // filled in with 3,000 ms.
  constexpr auto Patience = std::chrono::seconds(3);
  constexpr auto Limit = std::chrono::seconds(8);
  httplib::Client client(url);
  client.set_connection_timeout(Patience);
  client.set_read_timeout(Patience);
  client.set_write_timeout(Patience);
  std::vector<double> times;
  const auto start = Clock::now();
  for (int i = 0; i < logins; ++i) {
    const auto before = Clock::now();
    // The prefix keeps the user ids of separate runs apart, as in alone0 and beside0, so that the
    // second run does not log in the ids of the first.
    const auto answer = client.Post("/User/Login?tag_game_id=game",
                                    fmt::format(R"({{"gid":"game","ugid":"{}{}","did":"device"}})", who, i),
                                    "application/json");
    const auto took = answer && answer->status == 200 ? Clock::now() - before : Patience;
    times.push_back(std::chrono::duration<double, std::milli>(took).count());
    // The rest would fail as well.
    if (Clock::now() - start > Limit) times.resize(logins, times.back());
    // The filling above also brings the list to its full length, so this one test ends the loop
    // early in that case.
    if (std::ssize(times) == logins) break;
  }
  std::ranges::sort(times);
  // For 100 logins the index is 99 - 1 = 98, the second slowest, so a single outlier does not
  // decide the result. There must be at least one login, or the index would fall before the list.
  return times[static_cast<std::size_t>(std::ceil(0.99 * logins)) - 1];
}

// The same number of logins is timed twice against one server process: first with no other
// clients, then while the slow connections are open. It opens 1,200 of them and asks for 1,000
// held, which leaves room for some to drop.
void LoginBesideSlowConnections(benchmark::State& state) {
  constexpr int Slow = 1'200;
  constexpr int Logins = 100;
  const auto folder =
      std::filesystem::temp_directory_path() / ("lorvane-slow-benchmark-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  {
    // All of them come from one address here, so that one may hold them all.
    const ServerProcess server(folder / "server.db", {"--peer-limit", std::to_string(Slow + Logins)});
    double alone = 0;
    double beside = 0;
    int held = 0;
    for (auto _ : state) {
      alone = LoginP99(server.Url(), "alone", Logins);
      // Created only after the first measurement, and kept in scope until the second one is over
      // and the held count has been read.
      const SlowClients slow(PortOf(server.Url()), Slow);
      beside = LoginP99(server.Url(), "beside", Logins);
      held = slow.Held();
    }
    Verdicts verdicts;
    verdicts.AtLeast("held", held, 1'000);
    verdicts.AtMost("login_p99_ms_alone", alone, 1'000);
    verdicts.AtMost("login_p99_ms_beside", beside, 1'000);
    verdicts.Report(state);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(LoginBesideSlowConnections)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorvane::server
