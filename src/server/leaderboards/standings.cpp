/*
 * Keeps scores in the database, with entrants of one period spread over groups of limited size.
 * The first score of an entrant in a period takes a place in a group, and later ones find that
 * group again and add to it. A team member's own score is a separate row under the same group id,
 * so AddMemberScore needs the id that AddScore returned. Reading gives rows in a fixed order, and
 * Ranked sorts them by merit only when asked.
 */
#include "server/leaderboards/standings.h"

#include <algorithm>
#include <tuple>

namespace lorvane::server {
namespace {

std::vector<Standing> ToStandings(const std::vector<Row>& rows) {
  std::vector<Standing> standings;
  standings.reserve(rows.size());
  for (const Row& row : rows) standings.push_back({row[0].Text(), row[1].Real(), row[2].Int()});
  return standings;
}

}  // namespace

// Looks for the entrant's group before taking a place, since a second place would split the
// entrant's score over two groups and use up room.
AddedScore Standings::AddScore(const std::string& entrant, const Season& season, const Period& period,
                               double score, std::int64_t now) {
  const auto existing = GroupOf(entrant, season, period);
  const std::int64_t groupId = existing ? *existing : TakeFreePlace(season, period);
  // One statement inserts the row or adds to it, and returns the new total either way: a stored 40
  // and a score of 10 give 50.
  const auto total = database_.QueryOne(
      "INSERT INTO scores VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT DO UPDATE SET score = score + ?3, played = ?4 RETURNING score",
      {entrant, groupId, score, now});
  return {groupId, total.value()[0].Real(), !existing};
}

double Standings::AddMemberScore(std::int64_t groupId, const std::string& team, const std::string& user,
                                 double score, std::int64_t now) {
  const auto total = database_.QueryOne(
      "INSERT INTO member_scores VALUES (?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT DO UPDATE SET score = score + ?4, played = ?5 RETURNING score",
      {groupId, team, user, score, now});
  return total.value()[0].Real();
}

std::optional<std::int64_t> Standings::GroupOf(const std::string& entrant, const Season& season,
                                               const Period& period) {
  // CROSS JOIN fixes the order: an entrant has a few entries, a period any number of groups.
  const auto row = database_.QueryOne(
      "SELECT id FROM scores CROSS JOIN groups ON id = group_id WHERE entrant = ? AND season = ? AND period "
      "= ?",
      {entrant, season.Id, period.Id});
  if (!row) return std::nullopt;
  return row->front().Int();
}

// Adding to a score updates its row in place, so the order stays that of each entrant's first
// score.
std::vector<Standing> Standings::Group(std::int64_t groupId) {
  return ToStandings(database_.Query(
      "SELECT entrant, score, played FROM scores WHERE group_id = ? ORDER BY rowid", {groupId}));
}

// Starts from the members table, so somebody who has left the team is missing even with a score,
// while a member without one is kept by the LEFT JOIN with 0 for both score and time.
std::vector<Standing> Standings::Members(std::int64_t groupId, const std::string& team, std::int64_t until) {
  return ToStandings(
      database_.Query("SELECT m.user, ifnull(score, 0), ifnull(played, 0) FROM members m "
                      "LEFT JOIN member_scores s ON group_id = ? AND s.team = m.team AND s.user = m.user "
                      "WHERE m.team = ? AND joined < ? ORDER BY m.rowid",
                      {groupId, team, until}));
}

// The entrant picks the entries, but the seen mark is looked up by user, so one member seeing a
// team's result does not hide it from the others.
std::vector<Entry> Standings::Entries(const Viewer& viewer) {
  std::vector<Entry> entries;
  for (const Row& row : database_.Query(
           "SELECT id, season, period, ends, reward, score, "
           "  EXISTS (SELECT 1 FROM results_seen WHERE user = ? AND group_id = id) "
           "FROM scores CROSS JOIN groups ON id = group_id WHERE entrant = ? AND ends > ? ORDER BY ends, id",
           {viewer.User, viewer.Entrant, viewer.Since})) {
    entries.push_back({row[0].Int(), row[1].Int(), row[2].Int(), row[3].Int(), row[4].Int(), row[5].Real(),
                       row[6].Int() != 0});
  }
  return entries;
}

void Standings::MarkSeen(const Viewer& viewer, const Entry& entry) {
  database_.Execute("INSERT INTO results_seen VALUES (?, ?)", {viewer.User, entry.GroupId});
}

// Looks only at the newest group of the period. With a GroupSize of 50, the 51st entrant finds it
// full and opens the next one.
std::int64_t Standings::TakeFreePlace(const Season& season, const Period& period) {
  auto group = database_.QueryOne(
      "SELECT id, size FROM groups WHERE season = ? AND period = ? ORDER BY id DESC LIMIT 1",
      {season.Id, period.Id});
  if (!group || (*group)[1].Int() >= GroupSize) {
    group = database_.QueryOne(
        "INSERT INTO groups (season, period, ends, reward) VALUES (?, ?, ?, ?) RETURNING id",
        {season.Id, period.Id, period.End, period.RewardId});
  }
  // Both queries return the id as their first column, so this reads an old group and a new one
  // alike.
  const std::int64_t id = group.value()[0].Int();
  // Counts the place just taken. The fullness test above reads this column and not the scores, so
  // the two must change together.
  database_.Execute("UPDATE groups SET size = size + 1 WHERE id = ?", {id});
  return id;
}

std::vector<Standing> Ranked(std::vector<Standing> standings) {
  // Compares score first and time second, both descending: 500 played at 20 comes before 500
  // played at 10. Standings equal in both keep the order they came in.
  std::ranges::stable_sort(standings, std::greater<>(), [](const Standing& standing) {
    return std::tuple(standing.Score, standing.LastPlayed);
  });
  return standings;
}

}  // namespace lorvane::server
