/*
 * Maps points to and from the wire and writes them as text, leaving out the level for points
 * without a team.
 */
#include "backend/leaderboard/add_score_info.h"

#include "backend/wire/text_form.h"
#include "backend/wire/wire.h"
#include "engine/core/parse.h"

namespace lorvane::backend {

void AddScoreInfo::Map(Wire& wire) {
  wire("id", Id)("gid", GameId)("tid", TeamId)("sid", SeasonId)("uid", UserId)("ugid", UserGameId);
  wire("s", Score);
  // Tested after "tid" has been mapped, so that reading also knows by now whether these are a
  // team's points.
  if (!TeamId) return;
  // The level travels as text, 12 as "12". Parsing it back afterwards lets the same lines serve
  // reading and writing.
  std::string level = UserLevel ? std::to_string(*UserLevel) : "";
  wire("ul", level);
  UserLevel = ParseInteger<std::int64_t>(level);
}

std::string AddScoreInfo::ToString() const {
  if (!TeamId) {
    return TextForm()("Id", Id)("GameId", GameId)("SeasonId", SeasonId)("UserId", UserId)("Score", Score);
  }
  return TextForm()("Id", Id)("GameId", GameId)("TeamId", TeamId)("SeasonId", SeasonId)("UserId", UserId)(
      "Score", Score)("UserLevel", UserLevel);
}

}  // namespace lorvane::backend
