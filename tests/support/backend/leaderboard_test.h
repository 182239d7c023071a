// A server with two tournament seasons (7 and 9) and a league season (31), whose periods have an hour left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/leaderboard/leaderboard_services.h"
#include "engine/core/log.h"
#include "support/backend/backend_test.h"

namespace lorvane::backend {

class LeaderboardTest : public BackendTest {
 public:
  static constexpr const char* SeasonsPath = "/Config/GetActiveSeasons";
  static constexpr const char* AddScorePath = "/Leaderboard/AddScore";
  static constexpr const char* AddTeamScorePath = "/TeamLeaderboard/AddTeamScore";

  // The player is logged in.
  void SetUp() override;
  // Forgives the errors that a failed request logs, and no others.
  void TearDown() override;

  ILeaderboardConfigurationService& Seasons() { return Get<ILeaderboardConfigurationService>(); }
  IIndividualLeaderboardService& Tournament() { return Get<IIndividualLeaderboardService>(); }
  ITeamLeaderboardService& League() { return Get<ITeamLeaderboardService>(); }

  // Answers the team's id, and forgets the requests so far.
  std::string FoundTeam(const std::string& name = "Night Owls");
  // To when the periods are over and their results are ready.
  void EndPeriods() { Skip(1h + 1min); }
  // The bodies sent to the path. It forgets all the requests so far.
  std::vector<std::string> TakeBodies(std::string_view path);

  std::string Me;
};

}  // namespace lorvane::backend
