// Where the player stands with their team, and the team in its league. Its dates are universal.
#pragma once

#include <optional>

#include "backend/leaderboard/score_records.h"
#include "backend/leaderboard/season_records.h"
#include "backend/team/team_records.h"
#include "contracts/tournament/leaderboard_state.h"
#include "engine/core/date_time.h"

namespace lorvane::screens {

enum class TeamState {
  Unknown,
  // Teams are locked.
  None,
  ServerMaintenance,
  ServiceError,
  InnerError,
  // The service answers. The player may or may not have a team.
  Online,
};

enum class TeamLeaderboardState {
  Unknown,
  // Between periods.
  None,
  Active,
  // A period runs, and the team has not scored in it yet.
  ActiveButNotRegistered,
  WaitForResult,
  HasResult,
  // The result has been seen. Nothing moves on until the player is back home.
  ResultDisplayed,
};

struct TeamLeagueResultInfo {
  backend::RankedScore TeamScore;
  // Whether the player's own points counted.
  backend::MemberScoreStatus MemberScoreStatus = backend::MemberScoreStatus::NotAllowed;
  // From 1, in the order of the service's list.
  int TeamPosition = 0;
  int NbTeamInGroup = 0;
  // The whole team's.
  contracts::LeaderboardReward Reward;
};

// The default value, whose state is Unknown, says that nothing is known.
struct TeamLeagueInfo {
  TeamLeaderboardState State = TeamLeaderboardState::Unknown;
  int SeasonId = 0;
  // These two go together.
  std::optional<backend::CurrentPeriodInfo> PeriodInfo;
  std::optional<DateTime> CurrentPeriodEndPeriodDateTime;
  std::optional<DateTime> NextPeriodStartDateTime;
  std::optional<TeamLeagueResultInfo> ResultInfo;

  static TeamLeagueInfo Active(int seasonId, const backend::CurrentPeriodInfo& period, DateTime now);
  static TeamLeagueInfo Ready(int seasonId, const backend::CurrentPeriodInfo& period, DateTime now);
  static TeamLeagueInfo WaitingForResult();
  static TeamLeagueInfo WithResult(int seasonId, TeamLeagueResultInfo result);
  static TeamLeagueInfo NextPeriodAvailable(int seasonId, std::chrono::seconds timeToStart, DateTime now);

  // Keeps only the season.
  TeamLeagueInfo ChangeState(TeamLeaderboardState state) const;
  bool IsRunning() const;
};

struct TeamInfo {
  TeamState State = TeamState::Unknown;
  bool IsLeader = false;
  // Present exactly when the player is in a team.
  std::optional<backend::TeamBasicInfo> BasicInfo;
  // Absent just after joining, and while a result waits.
  std::optional<backend::TeamFullInfo> FullInfo;
  TeamLeagueInfo LeagueInfo;
  // In ServiceError: the server could not be reached at all, rather than answered with a failure.
  bool ServerOutOfReach = false;

  // With no team.
  static TeamInfo Of(TeamState state);
  static TeamInfo InTeam(const backend::TeamBasicInfo& team, bool isLeader, TeamLeagueInfo league = {});
  static TeamInfo InTeam(const backend::TeamFullInfo& team, bool isLeader, TeamLeagueInfo league = {});

  bool IsInATeam() const { return BasicInfo.has_value(); }
  // Throws std::bad_optional_access without a team.
  const std::string& TeamId() const { return BasicInfo.value().Id; }
  // Maintenance is an error too.
  bool IsError() const;
};

// The player's own points in the running period.
struct TeamLeagueScoreInfo {
  double Score = 0;
  // They count for the team.
  bool IsAllowed = false;
  // False while the service has not confirmed them.
  bool IsScoreSync = false;

  bool operator==(const TeamLeagueScoreInfo&) const = default;
};

}  // namespace lorvane::screens
