#include "backend/leaderboard/add_score_info.h"

#include "backend/wire/wire.h"
#include "engine/core/parse.h"

namespace lorvane::backend {

void AddScoreInfo::Map(Wire& wire) {
  wire("id", Id)("gid", GameId)("tid", TeamId)("sid", SeasonId)("uid", UserId)("ugid", UserGameId);
  wire("s", Score);
  if (!TeamId) return;
  std::string level = UserLevel ? std::to_string(*UserLevel) : "";
  wire("ul", level);
  UserLevel = ParseInteger<std::int64_t>(level);
}

}  // namespace lorvane::backend
