/*
 * Keeps teams and memberships in the database. Whole teams are read through Select, to which the
 * callers add only the filter, order and limit. Membership has a table of its own, so a new team
 * is empty until AddMember runs. Who may join, edit or remove is for the callers to decide
 * beforehand.
 */
#include "server/teams/teams.h"

#include "engine/text/utf8.h"

namespace lorvane::server {
namespace {

constexpr int MaxListedTeams = 50;

// Relies on the column order user, team, level, joined, which both member queries select.
Membership ToMembership(const Row& row) { return {row[0].Text(), row[1].Text(), row[2].Int(), row[3].Int()}; }

}  // namespace

std::string Teams::Create(const Team& team) {
  // The first NULL lets SQLite assign the number; the second leaves the id open until that number
  // is known. Number 7 becomes team-7.
  const auto row = database_.QueryOne(
      "INSERT INTO teams VALUES (NULL, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING number",
      {team.Owner, team.Name, utf8::ToUpper(team.Name), team.Description, team.Logo, team.MinLevel,
       team.MaxMembers, team.EntryConditions, team.Language, static_cast<int>(team.Visibility), team.Created,
       team.Points});
  const std::int64_t number = row.value()[0].Int();
  std::string id = "team-" + std::to_string(number);
  database_.Execute("UPDATE teams SET id = ? WHERE number = ?", {id, number});
  return id;
}

void Teams::Update(const Team& team) {
  // The search name has to change along with the name, or searches would go on matching the old
  // one.
  database_.Execute(
      "UPDATE teams SET owner = ?, name = ?, search_name = ?, description = ?, logo = ?, min_level = ?, "
      "visibility = ? WHERE id = ?",
      {team.Owner, team.Name, utf8::ToUpper(team.Name), team.Description, team.Logo, team.MinLevel,
       static_cast<int>(team.Visibility), team.Id});
}

// The league scores go too, or the other teams of the group would face one without a name.
void Teams::Delete(const std::string& id) {
  // Rows in members are left alone; Leave calls this only once none remain.
  database_.Execute("DELETE FROM teams WHERE id = ?", {id});
  database_.Execute("DELETE FROM member_scores WHERE team = ?", {id});
  database_.Execute("DELETE FROM scores WHERE entrant = ?", {id});
}

void Teams::AddPoints(const std::string& id, double points) {
  database_.Execute("UPDATE teams SET points = points + ? WHERE id = ?", {points, id});
}

std::optional<Team> Teams::Find(const std::string& id) {
  std::vector<Team> teams = Select("WHERE id = ?", {id});
  if (teams.empty()) return std::nullopt;
  return std::move(teams.front());
}

std::optional<Team> Teams::TeamOf(const std::string& user) {
  const auto membership = MembershipOf(user);
  return membership ? Find(membership->Team) : std::nullopt;
}

// The conditions sort and do not filter, so teams that cannot be joined still follow the others. A
// level of 4 meets a minimum of 5, since 5 - 1 <= 4.
std::vector<Team> Teams::Suggest(std::int64_t level, std::int64_t language) {
  // The game sends its level counted from 0 here, but from 1 when joining.
  return Select(
      "ORDER BY (visibility = ? AND member_count < max_members AND min_level - 1 <= ?) DESC, language = ? "
      "DESC, "
      "points DESC, number LIMIT ?",
      {static_cast<int>(TeamVisibility::VisibleToEveryone), level, language, MaxListedTeams});
}

std::vector<Team> Teams::Search(const std::string& text) {
  // Unlike LIKE, instr takes % and _ as plain characters. An empty text matches every team.
  return Select("WHERE instr(search_name, ?) > 0 ORDER BY points DESC, number LIMIT ?",
                {utf8::ToUpper(text), MaxListedTeams});
}

void Teams::AddMember(const Membership& membership) {
  // The user is the primary key, so this throws for a player who still has a team.
  database_.Execute("INSERT INTO members VALUES (?, ?, ?, ?)",
                    {membership.User, membership.Team, membership.Level, membership.Joined});
}

void Teams::RemoveMember(const std::string& user) {
  database_.Execute("DELETE FROM members WHERE user = ?", {user});
}

bool Teams::SetLevel(const std::string& user, std::int64_t level) {
  return database_.Execute("UPDATE members SET level = ? WHERE user = ?", {level, user}) > 0;
}

std::optional<Membership> Teams::MembershipOf(const std::string& user) {
  const auto row = database_.QueryOne("SELECT user, team, level, joined FROM members WHERE user = ?", {user});
  if (!row) return std::nullopt;
  return ToMembership(*row);
}

std::vector<Membership> Teams::Members(const std::string& id) {
  std::vector<Membership> members;
  // A new row gets a rowid above those present, which keeps the order even among players who join
  // in the same second.
  for (const Row& row :
       database_.Query("SELECT user, team, level, joined FROM members WHERE team = ? ORDER BY rowid", {id})) {
    members.push_back(ToMembership(row));
  }
  return members;
}

std::vector<Team> Teams::Select(const std::string& clauses, Parameters parameters) {
  // The row positions below and the fields of Team follow this column order, so change them
  // together. Members are counted on each read, so no stored count can go stale. The clauses
  // become SQL text; values belong in the parameters.
  const std::string sql =
      "SELECT id, owner, name, description, logo, min_level, max_members, entry_conditions, language, "
      "visibility, "
      "created, points, (SELECT count(*) FROM members WHERE team = teams.id) AS member_count FROM teams " +
      clauses;
  std::vector<Team> teams;
  for (const Row& row : database_.Query(sql, parameters)) {
    teams.push_back({row[0].Text(), row[1].Text(), row[2].Text(), row[3].Text(), row[4].Text(), row[5].Int(),
                     row[6].Int(), row[7].Text(), row[8].Int(), static_cast<TeamVisibility>(row[9].Int()),
                     row[10].Int(), row[11].Real(), row[12].Int()});
  }
  return teams;
}

}  // namespace lorvane::server
