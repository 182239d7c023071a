// Why a team operation failed. A refusal has the number of the server's status.
#pragma once

#include "backend/wire/enums.h"

namespace lorvane::backend {

// A refusal is Error together with its reasons.
enum class CreateTeamError {
  // The same bit as CreateTeamStatus::Error. Bit 1 is success there and so has no name here. A
  // name that is too long gives 2 + 8 = 10.
  Error = 2,
  NameIsBadBehaviour = 4,
  NameIsTooLong = 8,
  NameIsTooShort = 16,
  DescriptionIsBadBehaviour = 32,
  DescriptionIsTooLong = 64,
  AlreadyInAnotherTeam = 128,
  // This and the next two are whole codes, 997 to 999, not bits. As bits, 997 also holds 4, 32, 64
  // and 128, so compare for equality before testing reasons.
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};
template <>
inline constexpr bool IsFlagSet<CreateTeamError> = true;

// A refusal is Error together with its reasons.
enum class UpdateTeamError {
  Error = 2,
  NameIsBadBehaviour = 4,
  NameIsTooLong = 8,
  NameIsTooShort = 16,
  DescriptionIsBadBehaviour = 32,
  DescriptionIsTooLong = 64,
  // In CreateTeamError bit 128 is AlreadyInAnotherTeam, so never cast one enum to the other.
  UserNotInTeam = 128,
  InvalidPermission = 256,
  LogoIsTooLong = 512,
  MinLevelToJoinIsTooLow = 1024,
  VisibilityIsInvalid = 2048,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};
template <>
inline constexpr bool IsFlagSet<UpdateTeamError> = true;

// TeamService casts AddTeamMemberStatus straight to this, so the numbers up to 99 must stay equal
// in both.
enum class JoinTeamError {
  AlreadyInAnotherTeam = 2,
  AlreadyInThisTeam = 3,
  InvalidTeamId = 4,
  LevelRequirementNotMet = 5,
  MaximumMemberReached = 6,
  Error = 99,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};

// Cast from RemoveTeamMemberStatus, whose 1, 2 and 4 are successes and so are absent here.
enum class QuitTeamError {
  UserNotInTeam = 3,
  Error = 99,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException
};

enum class KickTeamMemberError {
  UserNotInTeam = 3,
  InvalidPermission = 5,
  Error = 99,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException,
};

enum class GetCurrentTeamInfoError {
  NotInTeam = 2,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException
};
enum class GetCurrentTeamMembersError {
  NotInTeam = 2,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException
};
// The answer has no status: TeamService picks TeamNotFound when the record is missing.
enum class GetTeamFullInfoError {
  TeamNotFound = 1,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException
};
enum class GetAvailableTeamsError {
  AlreadyInTeam = 2,
  UserNotEligible = 997,
  ServiceUnavailable,
  InnerException
};
enum class SetMemberLevelError { NotInTeam = 2, UserNotEligible = 997, ServiceUnavailable, InnerException };

}  // namespace lorvane::backend
