/*
 * Tests LocalServer as a whole, from the HTTP request down to the database. The fixture keeps its
 * data in memory and talks to the server through httplib, while Controls gives access to the
 * request log, the faults and whether a player exists. That last check shows that a refused or
 * faulted login left nothing behind. The final test uses a file instead, as its data must outlive
 * a killed process.
 */
#include "server/local_server.h"

#include <csignal>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/server/test_service.h"

namespace lorvane::server {
namespace {

constexpr const char* LoginBody = R"({"gid":"game","ugid":"ada","did":"device"})";

class LocalServerTest : public testing::Test {
 protected:
  httplib::Result LogIn(const std::string& body = LoginBody) {
    return client_.Post("/User/Login?tag_game_id=game", {{"Vantor-Test", "yes"}}, body, "application/json");
  }

  // Must stand before the client, which needs its URL. The time comes from the callback and not
  // from the system clock, so the tournament season is running whenever the tests are.
  LocalServer server_{":memory:", [] { return TestService::Start().UnixSeconds(); }};
  httplib::Client client_{server_.Url()};
};

TEST_F(LocalServerTest, AnswersOverHttpAndLogsTheRequestAsSent) {
  // Taking the log also empties it, so exactly one entry is expected after the login.
  server_.Controls().TakeRequestLog();
  const auto response = LogIn();
  ASSERT_TRUE(response);
  EXPECT_EQ(Json::Parse(response->body)["s"].Or(0), 1);
  EXPECT_TRUE(response->get_header_value("Date").ends_with(" GMT"));

  const auto log = server_.Controls().TakeRequestLog();
  ASSERT_EQ(log.size(), 1U);
  EXPECT_EQ(log[0].Target, "/User/Login?tag_game_id=game");
  // Sent as "Vantor-Test" and found in lower case, since header names ignore case.
  EXPECT_EQ(log[0].Header("vantor-test"), "yes");
  EXPECT_EQ(log[0].Body, LoginBody);

  EXPECT_EQ(client_.Get("/com.example.game.dev")->body, "0");
  // The path exists only for POST, and another method is answered as if it did not exist.
  EXPECT_EQ(client_.Get("/User/Login")->status, 404);
  const auto tooLong = LogIn(std::string(200'000, ' '));
  EXPECT_EQ(tooLong->status, 413);
  // Even an answer that refuses the body early carries the date.
  EXPECT_TRUE(tooLong->get_header_value("Date").ends_with(" GMT"));
}

TEST_F(LocalServerTest, AnswersARequestWhoseBodyComesInChunks) {
  const std::string login = LoginBody;
  const auto sendInThirds = [&](std::size_t, httplib::DataSink& sink) {
    // The added 1 rounds up, so no fourth piece is left over: the 42 bytes go out as 15, 15 and
    // 12.
    for (std::size_t at = 0; at < login.size(); at += login.size() / 3 + 1) {
      sink.write(login.data() + at, std::min(login.size() - at, login.size() / 3 + 1));
      // The pause makes it likely that the pieces arrive apart, so the server has to put them
      // together.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    sink.done();
    return true;
  };
  const auto answer = client_.Post("/User/Login?tag_game_id=game", sendInThirds, "application/json");
  ASSERT_TRUE(answer);
  EXPECT_EQ(Json::Parse(answer->body)["s"].Or(0), 1);
  EXPECT_TRUE(server_.Controls().HasPlayers());
}

TEST_F(LocalServerTest, ChunksAndCompressionDoNotGetAroundTheSizeLimit) {
  // Starts with a valid login, so size is the only reason to refuse it.
  const std::string padded = LoginBody + std::string(200'000, ' ');
  const auto sendInChunks = [&](std::size_t, httplib::DataSink& sink) {
    sink.write(padded.data(), padded.size());
    sink.done();
    return true;
  };
  // A chunked request states no length up front, so the limit has to be applied to the bytes as
  // they come.
  const auto chunked = client_.Post("/User/Login", sendInChunks, "application/json");
  ASSERT_TRUE(chunked);
  EXPECT_EQ(chunked->status, 413);
  EXPECT_TRUE(chunked->get_header_value("Date").ends_with(" GMT"));

  // The header alone is enough for the refusal, as the body is empty.
  const auto compressed = client_.Post("/User/Login", {{"Content-Encoding", "gzip"}}, "", "application/json");
  ASSERT_TRUE(compressed);
  EXPECT_EQ(compressed->status, 415);
  EXPECT_TRUE(compressed->get_header_value("Date").ends_with(" GMT"));
  EXPECT_FALSE(server_.Controls().HasPlayers());
}

TEST_F(LocalServerTest, ServesClientsAtOnceAndLosesNoScore) {
  constexpr int Clients = 8;
  constexpr int Scores = 10;
  // Sized before the threads start, so each writes its own element and the vector never moves.
  std::vector<std::string> tokens(Clients);
  std::vector<std::thread> clients;
  for (int i = 0; i < Clients; ++i) {
    // The index is captured by value, because the loop changes it while the threads run.
    clients.emplace_back([&, i] {
      httplib::Client client(server_.Url());
      const std::string login = fmt::format(R"({{"gid":"game","ugid":"player{}","did":"device"}})", i);
      const auto answer = client.Post("/User/Login?tag_game_id=game", login, "application/json");
      // Leaves the token empty, which the check after the join reports.
      if (!answer || answer->status != 200) return;
      tokens[i] = Json::Parse(answer->body)["r"]["ut"].Text();
      const std::string score =
          fmt::format(R"({{"gid":"game","sid":{},"s":1}})", TestService::TournamentSeason);
      for (int s = 0; s < Scores; ++s) {
        client.Post("/Leaderboard/AddScore?tag_game_id=game", {{"Vantor-UserToken", tokens[i]}}, score,
                    "application/json");
      }
    });
  }
  // The tokens may be read only once all threads have finished writing.
  for (std::thread& client : clients) client.join();

  for (const std::string& token : tokens) {
    ASSERT_FALSE(token.empty());
    const std::string body = fmt::format(R"({{"gid":"game","sid":{}}})", TestService::TournamentSeason);
    const auto group = client_.Post("/Leaderboard/GetCurrentGroup?tag_game_id=game",
                                    {{"Vantor-UserToken", token}}, body, "application/json");
    ASSERT_TRUE(group);
    const Json rows = Json::Parse(group->body)["r"]["gs"];
    EXPECT_EQ(rows.Size(), static_cast<std::size_t>(Clients));
    // Two scores added at the same time to an old total would leave some row below 10.
    for (const Json& row : rows.Items()) EXPECT_EQ(row["s"].Or(0.0), Scores) << row.Dump();
  }
}

TEST_F(LocalServerTest, AFaultLastsForItsCallsAndCarriesNothingOut) {
  // The fault is used up after two calls, so the next one must be set anew.
  server_.Controls().SetFault("/User/Login", "503", 2);
  EXPECT_EQ(LogIn()->status, 503);
  EXPECT_EQ(LogIn()->status, 503);

  server_.Controls().SetFault("*", "envelope-4", 1);
  EXPECT_EQ(LogIn()->body, R"({"s":4})");
  // Three logins have been answered by now, yet none of them reached the real handler.
  EXPECT_FALSE(server_.Controls().HasPlayers());
  EXPECT_EQ(LogIn()->status, 200);

  // Set without a count. No answer comes at all, so the short timeout is what ends the call.
  server_.Controls().SetFault("/User/Login", "silent");
  client_.set_read_timeout(std::chrono::milliseconds(100));
  EXPECT_EQ(LogIn().error(), httplib::Error::Read);
}

TEST_F(LocalServerTest, RefusesAPortInUse) {
  // Searches from the end, as the scheme has a colon too.
  const int port = std::stoi(server_.Url().substr(server_.Url().rfind(':') + 1));
  EXPECT_THROW(LocalServer(":memory:", [] { return 0; }, {.Port = port}), std::runtime_error);
}

TEST(ServerDeathTest, AcknowledgedWritesSurviveAKill) {
  // The process id keeps test runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-server-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const Json::Object point{{"sid", TestService::TournamentSeason}, {"s", 1}};
  // This service is gone at the end of the line, so the database is closed before the next one
  // opens it.
  const auto token = TestService(folder / "server.db").LogIn("ada");

  const auto scoreThenDie = [&] {
    TestService service(folder / "server.db");
    service.Post(token, "/Leaderboard/AddScore", point);
    // SIGKILL cannot be caught, so no destructor runs and nothing is flushed: only what was stored
    // before the answer remains.
    std::raise(SIGKILL);
  };
  // The death test runs the lambda in a child process, so the kill does not end the test itself.
  EXPECT_EXIT(scoreThenDie(), testing::KilledBySignal(SIGKILL), "");

  // The child's point plus this one make 2; a lost write would give 1. The token from the first
  // service still works too.
  EXPECT_EQ(TestService(folder / "server.db").Post(token, "/Leaderboard/AddScore", point)["ns"].Or(0.0), 2);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lorvane::server
