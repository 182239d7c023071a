// The answers about a team's league. The members listed are those of the team that was asked about.
#pragma once

#include <vector>

#include "backend/leaderboard/individual_responses.h"

namespace lorvane::backend {

using TeamStatus = UserStatus;
using AddTeamScoreResponse = AddScoreResponse;

enum class GetTopLeaderboardStatus { Ok = 1, TeamNotRanked = 2, NotEnabled = 3, Error = 99 };

struct GetCurrentTeamGroupResponse {
  GetGroupScoreStatus Status{};
  std::vector<GroupScore> TeamScores;
  std::vector<MemberScore> MemberScores;

  void Map(Wire& wire) { wire("s", Status)("ts", TeamScores)("ms", MemberScores); }
};

struct GetTeamStatusResponse : EntrantStatus {
  backend::TeamStatus TeamStatus{};
  // The player's own part of the team's score.
  double UserScore = 0;
  MemberScoreStatus UserScoreStatus{};

  void Map(Wire& wire) {
    EntrantStatus::Map(wire);
    wire("ts", TeamStatus)("us", UserScore)("uss", UserScoreStatus);
  }
};

struct GetLastPeriodTeamResultResponse : PeriodResultHeading {
  std::vector<RankedScore> TeamScores;
  std::vector<RankedMemberScore> MemberScores;

  void Map(Wire& wire) {
    PeriodResultHeading::Map(wire);
    wire("ts", TeamScores)("ms", MemberScores);
  }
};

struct GetTopLeaderboardResponse {
  GetTopLeaderboardStatus Status{};
  std::vector<RankedScore> TeamScores;

  void Map(Wire& wire) { wire("s", Status)("ts", TeamScores); }
};

}  // namespace lorvane::backend
