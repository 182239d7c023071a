/*
 * Answers the league's requests, where a whole team competes as one entrant and each member's own
 * total is kept beside the team's. Handlers other than the all-time ranking first turn the caller
 * and the asked "tid" into a Viewer, then put it behind a Competition of the Team type; member
 * rows come straight from Standings. A Viewer with an empty Entrant stands for a team that is not
 * the caller's, and some handlers stop on it while others pass it on. The all-time ranking reads
 * the teams table alone and asks for no membership.
 */
#include "server/leaderboards/league_routes.h"

#include <algorithm>
#include <limits>

#include "server/leaderboards/competition.h"
#include "server/teams/teams.h"

namespace lorvane::server {
namespace {

enum class TopStatus { Ok = 1, TeamNotRanked = 2 };

// Every member's points count for their team.
constexpr int MemberAllowed = 1;
constexpr int TopTeamCount = 100;
// Members keeps those with joined < until, so the largest time leaves out no present member.
constexpr std::int64_t Whenever = std::numeric_limits<std::int64_t>::max();

// A team that is not the caller's has no entrant, and so shows nothing.
Viewer TeamViewer(const Call& call) {
  const std::string team = call.Text("tid");
  const auto membership = Teams(call.Db).MembershipOf(call.User);
  if (!membership || membership->Team != team) return {call.User};
  // The time of joining becomes Since, and Standings::Entries keeps only periods with ends >
  // Since: joining at 1000 hides a period that ended at 1000 but not one ending at 1001.
  return {call.User, team, membership->Joined};
}

Competition League(const Call& call, const Viewer& viewer) { return {call, LeaderboardType::Team, viewer}; }

Json AddTeamScore(const Call& call) {
  const auto answer = [](ScoreStatus status, double teamScore, double ownScore) {
    return Json::Object{{"ss", static_cast<int>(status)}, {"ns", teamScore}, {"nus", ownScore}};
  };
  const double score = RequestedScore(call);
  const Viewer viewer = TeamViewer(call);
  if (viewer.Entrant.empty()) return answer(ScoreStatus::TeamNotFound, 0, 0);

  Teams teams(call.Db);
  // Stored before the score is tried, so the new level stays even when the score is turned down
  // with a status.
  if (const auto level = call.Body.Find("ul")) teams.SetLevel(call.User, level->As<std::int64_t>());

  const auto [status, added] = League(call, viewer).AddScore(score);
  // Both of these statuses mean that the score was counted. With any other, the handler leaves
  // before the team's points and the member's total can grow.
  if (status != ScoreStatus::Ok && status != ScoreStatus::NewGroup) return answer(status, 0, 0);
  teams.AddPoints(viewer.Entrant, score);
  // The member's total is filed under the group that AddScore chose, so it can only be written
  // after it.
  return answer(status, added.Total,
                Standings(call.Db).AddMemberScore(added.GroupId, viewer.Entrant, call.User, score, call.Now));
}

Json GetCurrentGroup(const Call& call) {
  const Viewer viewer = TeamViewer(call);
  if (viewer.Entrant.empty()) return StatusAnswer(GroupStatus::GroupNotFound);

  Competition league = League(call, viewer);
  const auto group = league.FindCurrentGroup();
  if (group.Status != GroupStatus::Ok) return StatusAnswer(group.Status);
  const auto members = Standings(call.Db).Members(group.Id, viewer.Entrant, Whenever);
  return StatusAnswer(group.Status)
      .Set("ts", league.LiveScores(group.Id))
      .Set("ms", Json::ArrayOf(members, [](const Standing& member) {
             return Json(LiveRow(member).Set("st", MemberAllowed));
           }));
}

// Picks the caller out of the whole member list, where Entrant holds a user id rather than a team
// id. Gives 0 if the caller is not in it.
double OwnScore(const Call& call, const Viewer& viewer, const Entry& entry) {
  const auto members = Standings(call.Db).Members(entry.GroupId, viewer.Entrant, Whenever);
  const auto own = std::ranges::find(members, call.User, &Standing::Entrant);
  return own == members.end() ? 0 : own->Score;
}

Json GetTeamStatus(const Call& call) {
  const Viewer viewer = TeamViewer(call);
  const auto progress = League(call, viewer).ReadProgress();
  // Running may be absent, and both the team's score and the caller's are then 0.
  return Json::Object{{"ts", progress.Flags},
                      {"prs", progress.PendingSeasonIds},
                      {"s", progress.Running ? progress.Running->Score : 0},
                      {"us", progress.Running ? OwnScore(call, viewer, *progress.Running) : 0},
                      {"pr", progress.PendingResults},
                      {"uss", MemberAllowed}};
}

Json GetLastPeriodResult(const Call& call) {
  const Viewer viewer = TeamViewer(call);
  Competition league = League(call, viewer);
  const auto entry = league.FindResult();
  if (!entry) return ResultHeading(entry);

  const Json teams = league.FinalRanking(*entry);
  const auto own =
      std::ranges::find(teams.Items(), viewer.Entrant, [](const Json& row) { return row["uid"].Text(); });
  Json::Array members;
  // Passing the period's end leaves out members who joined at that moment or later, and Ranked
  // puts the best first.
  for (const Standing& member :
       Ranked(Standings(call.Db).Members(entry->GroupId, viewer.Entrant, entry->Ends))) {
    // Counted from the rows already pushed, so the first member gets 1 and equal scores still get
    // different ranks.
    const int rank = static_cast<int>(members.size()) + 1;
    // Each member's row carries the reward text of the team's own row, whatever the member's rank.
    members.push_back(FinalRow(member, rank, (*own)["rw"].Text()).Set("st", MemberAllowed));
  }
  return ResultHeading(entry).Set("ts", teams).Set("ms", members);
}

Json SetResultDisplayed(const Call& call) {
  return StatusAnswer(League(call, TeamViewer(call)).MarkResultSeen());
}

// The best teams of all time, and the one asked about wherever it stands.
Json GetTopLeaderboard(const Call& call) {
  const std::string asked = call.Body.Get("tid", "");
  // The rank is worked out over all teams before the filter, so a team asked about at rank 250
  // comes as a 101st row with its true rank. Equal points are split by number, which gives no two
  // teams the same rank.
  const auto rows = call.Db.Query(
      "SELECT * FROM (SELECT id, row_number() OVER (ORDER BY points DESC, number) AS rank, points FROM "
      "teams) "
      "WHERE rank <= ? OR id = ?",
      {TopTeamCount, asked});
  const bool ranked =
      asked.empty() || std::ranges::any_of(rows, [&](const Row& row) { return row[0].Text() == asked; });
  const auto describe = [](const Row& row) {
    return Json::Object{{"uid", row[0].Text()}, {"rk", row[1].Int()}, {"s", row[2].Real()}};
  };
  return StatusAnswer(ranked ? TopStatus::Ok : TopStatus::TeamNotRanked)
      .Set("ts", Json::ArrayOf(rows, describe));
}

}  // namespace

Routes LeagueRoutes() {
  // Routes is a span that does not own its elements, so the table must be static to outlive the
  // call.
  static constexpr Route Table[] = {
      {"/TeamLeaderboard/AddTeamScore", Access::LoggedIn, AddTeamScore},
      {"/TeamLeaderboard/GetCurrentGroup", Access::LoggedIn, GetCurrentGroup},
      {"/TeamLeaderboard/GetTeamStatus", Access::LoggedIn, GetTeamStatus},
      {"/TeamLeaderboard/GetLastPeriodResult", Access::LoggedIn, GetLastPeriodResult},
      {"/TeamLeaderboard/SetResultDisplayed", Access::LoggedIn, SetResultDisplayed},
      {"/TeamLeaderboard/GetTopLeaderboard", Access::LoggedIn, GetTopLeaderboard},
  };
  return Table;
}

}  // namespace lorvane::server
