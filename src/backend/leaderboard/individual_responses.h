// The answers about a player's tournament. The league's are built on them.
#pragma once

#include <cstdint>
#include <vector>

#include "backend/leaderboard/score_records.h"
#include "backend/wire/enums.h"

namespace lorvane::backend {

// The last three are only said to teams.
enum class SetScoreStatus {
  // These numbers travel on the wire, so they cannot be renumbered here alone. A fresh
  // AddScoreResponse holds 0, which is none of them.
  Ok = 1,
  NewGroup = 2,
  SeasonNotFound = 3,
  NoActivePeriod = 4,
  SeasonFinished = 5,
  InvalidConfiguration = 6,
  TeamNotFound = 7,
  NotAllowedToPlay = 8,
  CannotJoinLeague = 9,
};

// From 2 to 8 the numbers equal those of GetCurrentGroupUserInfoError, because StatusFailure casts
// one to the other. Ok has to be handled before that cast: its 1 would turn into GameIdNotFound.
enum class GetGroupScoreStatus {
  Ok = 1,
  SeasonNotFound = 2,
  GroupNotFound = 3,
  PeriodFinished = 4,
  SeasonFinished = 5,
  InvalidConfiguration = 6,
  UserHasNotPlayedThisPeriod = 7,
  NoActivePeriod = 8,
};

enum class PeriodResultStatus { Ok = 1, NoResultToDisplay = 2 };
// 2, 3 and 99 have the same meaning in SetResultDisplayedError; keep the two in step.
enum class PeriodResultMarkStatus { Ok = 1, AlreadyMarked = 2, NoResultToMark = 3, Error = 99 };

// Bits that can be combined: 2 | 4 = 6 is a player who is in a group and also has an earlier
// result waiting.
enum class UserStatus {
  None = 0,
  AlreadyInGroupThisPeriod = 2,
  PreviousPeriodResultAvailable = 4,
  GroupIsComputing = 8,
};
// Declares that a value may be a combination, such as 6, which no single enumerator names.
template <>
inline constexpr bool IsFlagSet<UserStatus> = true;

struct AddScoreResponse {
  SetScoreStatus ScoreStatus{};
  // The player's total, or the team's.
  double NewScore = 0;
  // In a team, the player's own part of that.
  double NewUserScore = 0;

  void Map(Wire& wire) { wire("ss", ScoreStatus)("ns", NewScore)("nus", NewUserScore); }
  std::string ToString() const { return TextForm()("ScoreStatus", ScoreStatus)("NewScore", NewScore); }
  // Teams get the same struct, but here the text also shows the player's own part, which ToString
  // leaves out.
  std::string ToTeamString() const {
    return TextForm()("TeamScoreStatus", ScoreStatus)("NewScore", NewScore)("NewUserScore", NewUserScore);
  }
};

struct GetCurrentGroupResponse {
  GetGroupScoreStatus Status{};
  // The network service sorts these before handing them on, and the player's rank is read from the
  // position.
  std::vector<GroupScore> GroupScores;

  void Map(Wire& wire) { wire("s", Status)("gs", GroupScores); }
  std::string ToString() const { return TextForm()("Status", Status)("GroupScores", GroupScores); }
};

// A finished period whose result has not been shown yet.
struct PendingResult {
  int SeasonId = 0;
  std::int64_t PeriodId = 0;
  int LeagueId = 0;
  std::int64_t GroupId = 0;

  void Map(Wire& wire) { wire("sid", SeasonId)("pid", PeriodId)("lid", LeagueId)("gid", GroupId); }
  std::string ToString() const {
    return TextForm()("SeasonId", SeasonId)("PeriodId", PeriodId)("LeagueId", LeagueId)("GroupId", GroupId);
  }
};

// What is told of a player and of a team alike.
struct EntrantStatus {
  std::vector<int> PendingResultSeasonIds;
  double Score = 0;
  std::vector<PendingResult> PendingResults;

  void Map(Wire& wire) { wire("prs", PendingResultSeasonIds)("s", Score)("pr", PendingResults); }
};

struct GetUserStatusResponse : EntrantStatus {
  // The type is qualified because the member has the same name and hides it inside this struct.
  backend::UserStatus UserStatus{};

  void Map(Wire& wire) {
    // This Map hides the base's, so the base must be called by name; otherwise the score and the
    // pending results would never be mapped.
    EntrantStatus::Map(wire);
    wire("us", UserStatus);
  }
  std::string ToString() const {
    return TextForm()("UserStatus", UserStatus)("Score", Score)(
        "PendingResultSeasonIds", PendingResultSeasonIds)("PendingResults", PendingResults);
  }
};

struct PeriodResultHeading {
  PeriodResultStatus Status{};
  int SeasonId = 0;
  std::int64_t PeriodId = 0;
  std::int64_t LeagueId = 0;

  void Map(Wire& wire) { wire("st", Status)("sid", SeasonId)("pid", PeriodId)("lid", LeagueId); }
};

struct GetLastPeriodResultResponse : PeriodResultHeading {
  std::vector<RankedScore> Scores;

  void Map(Wire& wire) {
    // As above, the heading's fields are mapped only because of this call.
    PeriodResultHeading::Map(wire);
    wire("sc", Scores);
  }
  std::string ToString() const {
    return TextForm()("Status", Status)("SeasonId", SeasonId)("PeriodId", PeriodId)("LeagueId", LeagueId)(
        "Scores", Scores);
  }
};

}  // namespace lorvane::backend
