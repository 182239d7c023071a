/*
 * Answers the tournament's requests, where each player competes alone. Every handler builds a
 * Competition of the Individual type for the caller, lets it do the work and puts the outcome
 * under the answer's short keys. Nothing is kept here between calls.
 */
#include "server/leaderboards/tournament_routes.h"

#include "server/leaderboards/competition.h"

namespace lorvane::server {
namespace {

Competition Tournament(const Call& call) {
  // The player is both the user and the entrant. Since stays 0, so no past period is held back as
  // it is for a newcomer to a team.
  return {call, LeaderboardType::Individual, {call.User, call.User}};
}

Json AddScore(const Call& call) {
  const auto scored = Tournament(call).AddScore(RequestedScore(call));
  return Json::Object{{"ss", static_cast<int>(scored.Status)}, {"ns", scored.Added.Total}};
}

Json GetCurrentGroup(const Call& call) {
  Competition tournament = Tournament(call);
  const auto group = tournament.FindCurrentGroup();
  // The scores are added whatever the status, while the league's handler answers the status alone
  // if it is not Ok.
  return StatusAnswer(group.Status).Set("gs", tournament.LiveScores(group.Id));
}

Json GetUserStatus(const Call& call) {
  const auto progress = Tournament(call).ReadProgress();
  return Json::Object{{"us", progress.Flags},
                      {"prs", progress.PendingSeasonIds},
                      {"s", progress.Running ? progress.Running->Score : 0},
                      {"pr", progress.PendingResults}};
}

Json GetLastPeriodResult(const Call& call) {
  Competition tournament = Tournament(call);
  const auto entry = tournament.FindResult();
  Json answer = ResultHeading(entry);
  // The ranking needs an entry, so without one the answer is only its heading.
  if (entry) answer.Set("sc", tournament.FinalRanking(*entry));
  return answer;
}

Json SetResultDisplayed(const Call& call) { return StatusAnswer(Tournament(call).MarkResultSeen()); }

}  // namespace

Routes TournamentRoutes() {
  // Static, because the returned span only points at it.
  static constexpr Route Table[] = {
      {"/Leaderboard/AddScore", Access::LoggedIn, AddScore},
      {"/Leaderboard/GetCurrentGroup", Access::LoggedIn, GetCurrentGroup},
      {"/Leaderboard/GetUserStatus", Access::LoggedIn, GetUserStatus},
      {"/Leaderboard/GetLastPeriodResult", Access::LoggedIn, GetLastPeriodResult},
      {"/Leaderboard/SetResultDisplayed", Access::LoggedIn, SetResultDisplayed},
  };
  return Table;
}

}  // namespace lorvane::server
