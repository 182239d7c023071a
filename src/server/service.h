// The game's backend: every path, over one database. It knows nothing of sockets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/exchange.h"
#include "server/leaderboards/calendar.h"
#include "server/route.h"

namespace lorvane::server {

// Safe to call from any thread. Requests run one at a time, each in a transaction of its own.
class Service {
 public:
  // Unix seconds. Called on the threads that serve requests.
  using Clock = std::function<std::int64_t()>;

  // Throws DatabaseError when the file cannot be used.
  Service(const std::filesystem::path& databaseFile, Clock clock);

  Response Handle(const Request& request);

  static std::vector<std::string> PostPaths();

  // Throws JsonError on a mistake, and then changes nothing.
  void Seed(const JsonReader& seed, const std::filesystem::path& folder = {});
  void SeedFromFile(const std::filesystem::path& file);
  bool HasPlayers();

  // The controls below are for tests. No request can reach them.

  void Reset();
  void AdvanceClock(std::int64_t seconds);
  // Moves the clock to the end of the running period, if there is one.
  void EndPeriod(LeaderboardType type);

  // The mode is one of FaultModes(); an empty one ends the fault. The path "*" stands for all of them.
  void SetFault(const std::string& path, const std::string& mode,
                int calls = std::numeric_limits<int>::max());

  // Requests are only logged from the first call of this on: they hold tokens.
  std::vector<Request> TakeRequestLog();

 private:
  struct Fault {
    std::string Mode;
    int CallsLeft = 0;
  };

  std::int64_t Now() const { return clock_() + clockOffset_; }
  std::string TakeFault(const std::string& path);
  Response Answer(const Request& request);
  Response Get(const std::string& path);
  Json Post(const Route& route, const Request& request);

  std::mutex mutex_;
  Database database_;
  Clock clock_;
  std::int64_t clockOffset_ = 0;
  std::map<std::string, Fault> faults_;
  std::optional<std::vector<Request>> requestLog_;
};

}  // namespace lorvane::server
