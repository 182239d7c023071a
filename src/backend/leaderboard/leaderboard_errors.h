// Why a leaderboard operation failed. A refusal has the number of the server's status.
#pragma once

namespace lorvane::backend {

enum class GetCurrentSeasonInfoError {
  GameIdNotFound = 2,
  NoActiveSeason = 3,
  NoActivePeriod = 4,
  // The last two count on from here, to 998 and 999. The numbers are alike in every enumeration of
  // this header, which lets SameFailure cast between them.
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};

enum class GetNextSeasonInfoError {
  NoNextSeason = 2,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException
};

enum class GetCurrentGroupUserInfoError {
  // GetCurrentSeasonInfoError has 2 for this, so SeasonFailure translates by name and not by
  // number.
  GameIdNotFound = 1,
  SeasonNotFound = 2,
  GroupNotFound = 3,
  PeriodFinished = 4,
  SeasonFinished = 5,
  InvalidConfiguration = 6,
  UserHasNotPlayedThisPeriod = 7,
  NoActivePeriod = 8,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};

enum class SetResultDisplayedError {
  AlreadyMarked = 2,
  NoResultToMark = 3,
  // PeriodResultMarkStatus has no 4, so this reason does not clash with a status that is cast.
  NotInTeam = 4,
  Error = 99,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};

enum class TeamLeaderboardError { NotInTeam = 2, UserNotEligible = 997, ServiceUnavailable, InnerException };
using IncreaseTeamScoreError = TeamLeaderboardError;
using GetTeamStatusError = TeamLeaderboardError;
using GetLastTeamPeriodTeamResultError = TeamLeaderboardError;

}  // namespace lorvane::backend
