// The answers about a team's league. The members listed are those of the team that was asked about.
#pragma once

#include <vector>

#include "backend/leaderboard/individual_responses.h"

namespace lorvane::backend {

using TeamStatus = UserStatus;
using AddTeamScoreResponse = AddScoreResponse;

// NotEnabled and Error have the same numbers in PrepareToShowTopLeaderboardRankedListError, so
// change them together. Ok and TeamNotRanked have no counterpart there, as the list is shown for
// both.
enum class GetTopLeaderboardStatus { Ok = 1, TeamNotRanked = 2, NotEnabled = 3, Error = 99 };

// The text form of a score in a list of teams.
template <class Score>
std::string TeamText(const Score& score) {
  return score.ToString("TeamId");
}

struct GetCurrentTeamGroupResponse {
  GetGroupScoreStatus Status{};
  std::vector<GroupScore> TeamScores;
  std::vector<MemberScore> MemberScores;

  // The short keys belong to the wire format, so renaming a field must leave them alone. The same
  // key can differ by response: "ts" is a list of teams here and a status in
  // GetTeamStatusResponse.
  void Map(Wire& wire) { wire("s", Status)("ts", TeamScores)("ms", MemberScores); }
  std::string ToString() const {
    return TextForm()("Status", Status)("TeamScores", ToSmartString(TeamScores, TeamText<GroupScore>))(
        "MemberScores", MemberScores);
  }
};

struct GetTeamStatusResponse : EntrantStatus {
  // The type is qualified because the member has the same name and hides it inside the struct.
  backend::TeamStatus TeamStatus{};
  // The player's own part of the team's score.
  double UserScore = 0;
  MemberScoreStatus UserScoreStatus{};

  void Map(Wire& wire) {
    EntrantStatus::Map(wire);
    wire("ts", TeamStatus)("us", UserScore)("uss", UserScoreStatus);
  }
  // The inherited fields are listed by hand, so one added to EntrantStatus does not show up until
  // it is named here.
  std::string ToString() const {
    return TextForm()("TeamStatus", TeamStatus)("Score", Score)("UserScore", UserScore)(
        "UserScoreStatus", UserScoreStatus)("PendingResultSeasonIds", PendingResultSeasonIds)(
        "PendingResults", PendingResults);
  }
};

struct GetLastPeriodTeamResultResponse : PeriodResultHeading {
  std::vector<RankedScore> TeamScores;
  std::vector<RankedMemberScore> MemberScores;

  void Map(Wire& wire) {
    // The base reads and writes its heading through the same `wire`, so its keys and the two below
    // must not clash.
    PeriodResultHeading::Map(wire);
    wire("ts", TeamScores)("ms", MemberScores);
  }
  std::string ToString() const {
    return TextForm()("Status", Status)("SeasonId", SeasonId)("PeriodId", PeriodId)("LeagueId", LeagueId)(
        "TeamScores", ToSmartString(TeamScores, TeamText<RankedScore>))("MemberScores", MemberScores);
  }
};

struct GetTopLeaderboardResponse {
  // Starts as 0, which is none of the listed statuses, so a response that was never filled does
  // not pass for Ok.
  GetTopLeaderboardStatus Status{};
  std::vector<RankedScore> TeamScores;

  void Map(Wire& wire) { wire("s", Status)("ts", TeamScores); }
  std::string ToString() const {
    return TextForm()("Status", Status)("TeamScores",
                                        ToSmartString(TeamScores, &RankedScore::ToTopRankedString));
  }
};

}  // namespace lorvane::backend
