// Points for one season, as they are sent and as they wait on disk when that has failed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lorvane::backend {

class Wire;

struct AddScoreInfo {
  std::string Id;
  std::string GameId;
  // Only a team's points have this and a level.
  std::optional<std::string> TeamId;
  int SeasonId = 0;
  // Empty for points that could not leave because the login failed: they then belong to whoever logs in next
  // with this game-side id, and a team's to the team that player is in by then.
  std::string UserId;
  std::optional<std::string> UserGameId;
  double Score = 0;
  std::optional<std::int64_t> UserLevel;

  const std::string& GetCacheKey() const { return Id; }
  void Map(Wire& wire);
  // A team's points name the team and the level too.
  std::string ToString() const;
};

}  // namespace lorvane::backend
