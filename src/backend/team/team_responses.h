// The team service's answers.
#pragma once

#include <optional>
#include <vector>

#include "backend/team/team_records.h"
#include "backend/wire/enums.h"

namespace lorvane::backend {

// The other bits of these two are the reasons of CreateTeamError and UpdateTeamError.
enum class CreateTeamStatus { Ok = 1, Error = 2 };
enum class UpdateTeamStatus { Ok = 1, Error = 2 };
// Lets a status be tested bit by bit: 2 + 4 = 6 is Error with the reason NameIsBadBehaviour.
template <>
inline constexpr bool IsFlagSet<CreateTeamStatus> = true;
template <>
inline constexpr bool IsFlagSet<UpdateTeamStatus> = true;

// JoinTeamError has no counterpart for 7, 8 and 9, and TeamService::JoinTeamAsync throws on them.
enum class AddTeamMemberStatus {
  Ok = 1,
  AlreadyInAnotherTeam = 2,
  AlreadyInThisTeam = 3,
  InvalidTeamId = 4,
  LevelRequirementNotMet = 5,
  MaximumMemberReached = 6,
  InvalidRole = 7,
  RoleCannotAddMember = 8,
  MustBeInTeamToAddMember = 9,
  Error = 99,
};

// For a player who quits, 1, 2 and 4 are all successes. Removing another member accepts only Ok as
// one.
enum class RemoveTeamMemberStatus {
  Ok = 1,
  OwnerChanged = 2,
  UserNotInTeam = 3,
  LastMemberLeft = 4,
  InvalidPermission = 5,
  Error = 99,
};

enum class GetAvailableTeamStatus { Ok = 1, AlreadyInTeam = 2 };
enum class GetCurrentTeamMembersStatus { Ok = 1, NotInTeam = 2 };
enum class UpdateMemberLevelStatus { Ok = 1, NotInTeam = 2 };

// In the next three, the server says "no team" with a record that has no id.
struct CreateTeamResponse {
  CreateTeamStatus Status{};
  // Despite its name it holds the full record, with the team's level. Inside this struct the name
  // means this field, not the type.
  std::optional<TeamFullInfo> TeamBasicInfo;

  void Map(Wire& wire) {
    wire("s", Status);
    // The raw id is tested before mapping so that the optional stays empty for a record without
    // one. TeamService tests the optional, never the id.
    if (!wire.Source()["tbi"]["id"].IsNull()) wire("tbi", TeamBasicInfo);
  }
};

struct GetCurrentTeamInfoResponse {
  std::optional<TeamInfoWithMembers> TeamInfo;

  void Map(Wire& wire) {
    // The id lies one level deeper here, within the basic info.
    if (!wire.Source()["ti"]["bi"]["id"].IsNull()) wire("ti", TeamInfo);
  }
};

struct GetTeamFullInfoResponse {
  std::optional<TeamFullInfo> TeamInfo;

  void Map(Wire& wire) {
    if (!wire.Source()["tfi"]["id"].IsNull()) wire("tfi", TeamInfo);
  }
};

struct GetTeamsMinimalInfoResponse {
  std::vector<TeamMinimalInfo> Teams;

  void Map(Wire& wire) { wire("t", Teams); }
};

struct GetAvailableTeamsResponse {
  // Starts at 0, which is no status, so TeamService would throw on an unset one instead of taking
  // it for Ok.
  GetAvailableTeamStatus Status{};
  std::vector<TeamBasicInfo> Teams;

  void Map(Wire& wire) { wire("s", Status)("t", Teams); }
};

struct SearchTeamsByNameResponse {
  std::vector<TeamBasicInfo> Teams;

  void Map(Wire& wire) { wire("t", Teams); }
};

struct GetCurrentTeamMembersResponse {
  GetCurrentTeamMembersStatus Status{};
  std::vector<TeamMember> Members;

  void Map(Wire& wire) { wire("s", Status)("m", Members); }
};

}  // namespace lorvane::backend
