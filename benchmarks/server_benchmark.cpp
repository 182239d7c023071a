// Goals: 1,000 scores a second from 50 clients with none lost, and a group read whose cost does not grow
// with the number of players.

#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "server/local_server.h"
#include "support/server/test_service.h"

namespace lorvane::server {
namespace {

const Json::Object Point{{"sid", TestService::TournamentSeason}, {"s", 1}};

void ScoresFromFiftyClients(benchmark::State& state) {
  constexpr int Clients = 50;
  constexpr int ScoresEach = 100;
  const auto folder =
      std::filesystem::temp_directory_path() / ("lorvane-benchmark-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  {
    TestService service(folder / "server.db");
    const HttpListener listener([&](const Request& request) { return service.Handle(request); },
                                {.Threads = 16});
    std::vector<TestService::Player> players;
    for (int i = 0; i < Clients; ++i) players.push_back(service.LogIn(std::to_string(i)));

    for (auto _ : state) {
      std::vector<std::jthread> clients;
      for (const auto& player : players) {
        clients.emplace_back([&] {
          httplib::Client client(listener.Url());
          for (int i = 0; i < ScoresEach; ++i) {
            client.Post("/Leaderboard/AddScore", {{"Vantor-UserToken", player.Token}}, Json(Point).Dump(),
                        "application/json");
          }
        });
      }
    }

    const auto sent = state.iterations() * Clients * ScoresEach;
    double stored = 0;
    for (const auto& player : players)
      stored += service.Post(player, "/Leaderboard/GetUserStatus")["s"].Or(0.0);
    state.SetItemsProcessed(sent);
    state.counters["lost"] = static_cast<double>(sent) - stored;
    state.SetLabel("goal: 1k/s, none lost");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(ScoresFromFiftyClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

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

}  // namespace
}  // namespace lorvane::server
