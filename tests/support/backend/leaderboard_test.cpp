/*
 * Prepares a server with seasons and a logged-in player, and offers helpers that also clear the
 * recorded requests, so a test sees just what it causes itself.
 */
#include "support/backend/leaderboard_test.h"

#include <gmock/gmock.h>

#include "backend/team/team_service.h"

namespace lorvane::backend {

void LeaderboardTest::SetUp() {
  BackendTest::SetUp();
  // Times are seconds from now. Season 11 starts at 900000, after the others have ended at 864000,
  // so it is not active yet. EndPeriods skips 3660, past the end at 3600 but short of 7200, where
  // season 7's next period starts.
  Seed(R"({"seasons": [
    {"id": 7, "type": "individual", "start": -60, "end": 864000, "periods": [
      {"id": 1, "start": -60, "end": 3600, "reward": 1}, {"id": 2, "start": 7200, "end": 9000}]},
    {"id": 9, "type": "individual", "start": -60, "end": 864000, "periods": [{"id": 3, "start": -60, "end": 3600}]},
    {"id": 11, "type": "individual", "start": 900000, "end": 990000, "periods": [
      {"id": 4, "start": 900000, "end": 903600}]},
    {"id": 31, "type": "team", "start": -60, "end": 864000, "periods": [
      {"id": 5, "start": -60, "end": 3600, "reward": 2}]}]})");
  Me = LogIn();
}

void LeaderboardTest::TearDown() {
  BackendTest::TearDown();
  // An empty list passes as well, so a test without failed requests needs nothing special.
  EXPECT_THAT(Log.TakeErrors(), testing::Each(testing::StartsWith("[COMMON_NET_HTTP]")));
}

std::string LeaderboardTest::FoundTeam(const std::string& name) {
  const auto team = Await(Get<ITeamService>().CreateTeamAsync({.Name = name, .Logo = "owl"}, 30, {}));
  TakeRequests();
  return team.Value().Id;
}

std::vector<std::string> LeaderboardTest::TakeBodies(std::string_view path) {
  std::vector<std::string> bodies;
  for (const server::Request& request : TakeRequests()) {
    if (request.Path() == path) bodies.push_back(request.Body);
  }
  return bodies;
}

}  // namespace lorvane::backend
