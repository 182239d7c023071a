#include "desktop/network.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/core/container.h"
#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane::desktop {
namespace {

using namespace testing;
using platform::HttpError;

class NetworkTest : public LoopTest {
 protected:
  static backend::Endpoints EndpointsOf(Network& network) {
    Container container;
    network.Install(container);
    return container.Resolve<backend::Endpoints>();
  }

  static Task<platform::HttpResponse> AskForAda(Network& network) {
    return network.SendAsync({.Method = platform::HttpMethod::Post,
                              .Url = EndpointsOf(network).User + "/UserProfile/GetUserInfo?tag_game_id=game",
                              .Body = R"({"uid":"ada"})"},
                             {});
  }

  TestSystem System;
};

TEST_F(NetworkTest, TheOwnServerIsSeededOnceAndAnswersADrivenGameInTheNextFrame) {
  System.Settings = System.Settings.With("server_seed", "seed.json");
  for (const char* name : {"Ada", "Impostor"}) {
    System.Files.Write("seed.json", fmt::format(R"({{"players": [{{"id": "ada", "name": "{}"}}]}})", name));
    Network network(System, "", false);
    auto request = AskForAda(network);
    StepFrames();
    EXPECT_THAT(request.Result().Body, HasSubstr("Ada"));
  }
}

TEST_F(NetworkTest, APlayersRequestMovesOnBetweenFramesAndIsAnsweredInTheNext) {
  Network network(System, "", true);
  auto request = AskForAda(network);
  // As long as a frame of the window could wait, and more.
  network.MoveOnUntil(std::chrono::steady_clock::now() + 1s);
  StepFrames();
  ASSERT_TRUE(request.IsDone());
  EXPECT_EQ(request.Result().StatusCode, 200);
}

TEST_F(NetworkTest, FaultsStrikeInTheGamesTime) {
  Network network(System, "", false);
  System.Faults.Set("server", "503");
  EXPECT_EQ(Await(AskForAda(network)).StatusCode, 503);

  System.Faults.Set("/UserProfile/GetUserInfo", "silent");
  auto silent = AskForAda(network);
  System.Faults.Set("/UserProfile/GetUserInfo", "slow");
  auto slow = AskForAda(network);
  Advance(2.9s);
  EXPECT_FALSE(slow.IsDone());
  Advance(0.2s);
  EXPECT_EQ(slow.Result().StatusCode, 200);
  EXPECT_FALSE(silent.IsDone());
}

TEST_F(NetworkTest, ALiveGameReachesAnotherGamesServer) {
  Network host(System, "", true);
  Network guest(System, EndpointsOf(host).User + "/", true);
  EXPECT_EQ(EndpointsOf(guest).Leaderboard, EndpointsOf(host).User);

  auto request = AskForAda(guest);
  for (int frames = 0; frames < 60'000 && !request.IsDone(); ++frames) {
    std::this_thread::sleep_for(1ms);
    StepFrames();
  }
  EXPECT_EQ(request.Result().StatusCode, 200);
}

TEST_F(NetworkTest, WithNoServerRequestsFailAtOnce) {
  Network off(System, "off", true);
  EXPECT_THROW(AskForAda(off).Result(), HttpError);

  std::filesystem::create_directory(System.Folder.Path() / "server.db");
  Network broken(System, "", true);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(StartsWith("The game goes on offline")));
  EXPECT_THROW(AskForAda(broken).Result(), HttpError);
}

}  // namespace
}  // namespace lorvane::desktop
