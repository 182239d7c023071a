#include "support/server/server_process.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/server/slow_clients.h"

namespace lorvane::server {
namespace {

using std::chrono::steady_clock;

// The server gives a whole request ten seconds; this is far past them.
constexpr auto PastTheDeadline = std::chrono::seconds(20);

class ServerProcessTest : public testing::Test {
 protected:
  ~ServerProcessTest() override { std::filesystem::remove_all(folder_); }

  ServerProcess& Start(const std::vector<std::string>& arguments) {
    std::filesystem::create_directories(folder_);
    return server_.emplace(folder_ / "server.db", arguments);
  }

  // Answers the HTTP status, or 0 when there was no answer within a few seconds.
  int LogIn(const std::string& who) {
    httplib::Client client(server_->Url());
    client.set_connection_timeout(std::chrono::seconds(3));
    client.set_read_timeout(std::chrono::seconds(3));
    const auto answer =
        client.Post("/User/Login?tag_game_id=game",
                    fmt::format(R"({{"gid":"game","ugid":"{}","did":"device"}})", who), "application/json");
    return answer ? answer->status : 0;
  }

  // Waits until as many are held as wanted, but not past the time given.
  static int HeldOnceSettled(const SlowClients& slow, int wanted, std::chrono::seconds limit) {
    const auto end = steady_clock::now() + limit;
    while (slow.Held() != wanted && steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return slow.Held();
  }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("lorvane-server-process-" + std::to_string(getpid()));
  std::optional<ServerProcess> server_;
};

TEST_F(ServerProcessTest, LogsInBesideAThousandSlowConnectionsAndDropsThemAtTheirDeadline) {
  constexpr int Slow = 1'000;
  Start({"--peer-limit", "1100"});
  const SlowClients slow(PortOf(server_->Url()), Slow);

  for (int i = 0; i < 5; ++i) EXPECT_EQ(LogIn(fmt::format("player{}", i)), 200);
  EXPECT_EQ(slow.Held(), Slow);

  // Also those that send a byte a second, which no wait for one read would ever end.
  EXPECT_EQ(HeldOnceSettled(slow, 0, PastTheDeadline), 0);
  EXPECT_EQ(LogIn("late"), 200);
}

TEST_F(ServerProcessTest, OneAddressHoldsOnlyItsShareAndGetsItBackAsItsConnectionsClose) {
  Start({"--peer-limit", "10"});
  {
    const SlowClients slow(PortOf(server_->Url()), 30);
    EXPECT_EQ(HeldOnceSettled(slow, 10, std::chrono::seconds(5)), 10);
  }
  // The server sees them close a moment later.
  const auto end = steady_clock::now() + std::chrono::seconds(5);
  int status = 0;
  while ((status = LogIn("after")) != 200 && steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(status, 200);
}

}  // namespace
}  // namespace lorvane::server
