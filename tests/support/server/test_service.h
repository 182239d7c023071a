// A service with a clock of its own, and players who talk to it without a socket.
#pragma once

#include <string>

#include "engine/core/clock.h"
#include "server/service.h"

namespace lorvane::server {

class TestService : public Service {
 public:
  struct Player {
    std::string Id;
    std::string Token;
  };

  // A Friday: both the tournament and the league are running.
  static DateTime Start() { return ToUniversalTime({2026, 3, 6, 10, 0, 0}); }
  static constexpr int TournamentSeason = 2026031;
  static constexpr int LeagueSeason = 2026032;

  explicit TestService(const std::filesystem::path& file = ":memory:");

  Player LogIn(const std::string& credential);

  // The whole envelope.
  Json Send(const Player& player, const std::string& path, const std::string& body);
  // The envelope's "r". Fails the test on an envelope error.
  Json Post(const Player& player, const std::string& path, Json::Object body = {});

  // Answers the team's id.
  std::string CreateTeam(const Player& owner, const std::string& name, Json::Object overrides = {});
};

}  // namespace lorvane::server
