/*
 * Lets players join and quit teams and report their level, and lets an owner remove a member. Each
 * operation takes a Call, works through Teams and returns a status, which the Answer template
 * turns into the JSON reply. Quit and Exclude only settle who goes; both end in Leave, which also
 * hands over or deletes the team.
 */
#include "server/teams/member_routes.h"

#include <algorithm>

#include "server/teams/teams.h"

namespace lorvane::server {
namespace {

enum class JoinStatus {
  Ok = 1,
  AlreadyInAnotherTeam = 2,
  AlreadyInThisTeam = 3,
  InvalidTeamId = 4,
  LevelRequirementNotMet = 5,
  MaximumMemberReached = 6
};
enum class LeaveStatus {
  Ok = 1,
  OwnerChanged = 2,
  UserNotInTeam = 3,
  LastMemberLeft = 4,
  InvalidPermission = 5
};
enum class LevelStatus { Ok = 1, NotInTeam = 2 };

// The game asks to join with its level counted from 1, and sends it counted from 0 everywhere else.
JoinStatus Join(const Call& call) {
  const std::string id = call.Text("tid");
  const std::int64_t level = call.Int("ul");
  Teams teams(call.Db);
  // Comes before the lookup of the team, so a player who has a team is told so even for an unknown
  // id.
  if (const auto current = teams.MembershipOf(call.User)) {
    return current->Team == id ? JoinStatus::AlreadyInThisTeam : JoinStatus::AlreadyInAnotherTeam;
  }
  const auto team = teams.Find(id);
  if (!team) return JoinStatus::InvalidTeamId;
  // Both numbers count from 1. With a minimum of 5, a sent level of 5 gets in and is stored as 4.
  if (level < team->MinLevel) return JoinStatus::LevelRequirementNotMet;
  // A team that has closed since the player saw it is as shut to them as a full one.
  if (team->MemberCount >= team->MaxMembers || team->Visibility != TeamVisibility::VisibleToEveryone)
    return JoinStatus::MaximumMemberReached;

  teams.AddMember({call.User, id, std::max<std::int64_t>(level - 1, 0), call.Now});
  return JoinStatus::Ok;
}

// The lead passes to whoever has been there longest.
LeaveStatus Leave(Teams& teams, Team team, const std::string& user) {
  // Goes first, so that the list below holds only those who stay.
  teams.RemoveMember(user);
  if (team.Owner != user) return LeaveStatus::Ok;

  const auto remaining = teams.Members(team.Id);
  if (remaining.empty()) {
    teams.Delete(team.Id);
    return LeaveStatus::LastMemberLeft;
  }
  team.Owner = remaining.front().User;
  teams.Update(team);
  return LeaveStatus::OwnerChanged;
}

LeaveStatus Quit(const Call& call) {
  Teams teams(call.Db);
  const auto team = teams.TeamOf(call.User);
  return team ? Leave(teams, *team, call.User) : LeaveStatus::UserNotInTeam;
}

LeaveStatus Exclude(const Call& call) {
  Teams teams(call.Db);
  const auto target = teams.MembershipOf(call.Text("uid"));
  const auto team = teams.TeamOf(call.User);
  if (!team) return LeaveStatus::UserNotInTeam;
  if (team->Owner != call.User) return LeaveStatus::InvalidPermission;
  // Owners may name themselves: Leave then passes the team on as if they had quit.
  if (!target || target->Team != team->Id) return LeaveStatus::UserNotInTeam;
  return Leave(teams, *team, target->User);
}

LevelStatus SetLevel(const Call& call) {
  // SQLite counts a matched row even when its value stays the same, so repeating a level is still
  // Ok.
  return Teams(call.Db).SetLevel(call.User, call.Int("l")) ? LevelStatus::Ok : LevelStatus::NotInTeam;
}

template <auto Operation>
Json Answer(const Call& call) {
  return StatusAnswer(Operation(call));
}

}  // namespace

Routes MemberRoutes() {
  static constexpr Route Table[] = {
      {"/TeamMember/JoinTeam", Access::LoggedIn, Answer<Join>},
      {"/TeamMember/QuitCurrentTeam", Access::LoggedIn, Answer<Quit>},
      {"/TeamMember/RemoveTeamMember", Access::LoggedIn, Answer<Exclude>},
      {"/TeamMember/SetLevel", Access::LoggedIn, Answer<SetLevel>},
  };
  return Table;
}

}  // namespace lorvane::server
