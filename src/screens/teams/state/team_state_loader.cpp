/*
 * Loads the player's team state by asking the services in sequence: the user, the current team,
 * the full team, the season, then the team's status in the league. That status picks the branch
 * that builds the league part, and most branches also bring the score keeper up to date. Answers
 * pass through one check that returns the value or throws a Stop, which travels up through the
 * coroutines to Load and becomes a TeamInfo there. Later calls depend on earlier ones, so the
 * order matters: the team's id is needed for its details and for its result, and the user's id to
 * tell leader from member.
 */
#include "screens/teams/state/team_state_loader.h"

#include <algorithm>

#include "backend/leaderboard/leaderboard_services.h"
#include "backend/team/team_service.h"
#include "backend/user/user_service.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "screens/shared/server_values.h"
#include "screens/teams/state/team_score_keeper.h"

namespace lorvane::screens {
namespace {

using namespace backend;

// Season id for when no season or period is running. The periods keep their defaults beside it, so
// the code that follows has to test CurrentPeriod and NextPeriod rather than the id.
constexpr int NoSeason = -1;

// Ends the refresh early, in a state that has no team.
struct Stop {
  // Not derived from std::exception, so Load's general handler does not take it for an unforeseen
  // error.
  TeamState State;
  bool ServerOutOfReach = false;
};

// The type is tested first because Error() is read only from an answer that is an error; the &&
// keeps that order.
template <class T, class E>
bool FailedWith(const ServiceResult<T, E>& answer, E error) {
  return answer.Type() == ResultType::Err && answer.Error().Error == error;
}

// The answer's value. The errors that are `expected` only say that the player has no team to show. An
// answer that holds neither a value nor an error is named by the `call` that gave it.
template <class T, class E>
T Require(ServiceResult<T, E> answer, std::string_view call, const CancellationToken& token,
          std::initializer_list<E> expected = {}) {
  // Cancellation comes before any reading of the answer, so a cancelled refresh never ends as a
  // failed state. It also means that whoever catches a Stop need not test the token again.
  token.ThrowIfCancellationRequested();
  if (answer.Type() == ResultType::Uninitialized) {
    log::Error("Cannot read {} response", call);
    throw Stop{TeamState::InnerError};
  }
  if (answer.IsOk()) return std::move(answer).Value();

  const E error = answer.Error().Error;
  // Online here means that the service works and the player is simply without a team, so nothing
  // is logged. For example, NotInTeam from GetCurrentTeamInfo ends the refresh as Online, while
  // the same code without the `expected` entry would fall through to InnerError.
  if (std::ranges::count(expected, error) > 0) throw Stop{TeamState::Online};
  log::Error("[TeamController] {}", answer.Error().ToString());
  if (error == E::ServiceUnavailable) throw Stop{TeamState::ServerMaintenance};
  // This is the one Stop that carries whether the server was out of reach; the others leave the
  // flag false.
  if (error == E::InnerException) throw Stop{TeamState::ServiceError, answer.Error().IsFailureToReach()};
  throw Stop{TeamState::InnerError};
}

bool IsAllowed(const GetTeamStatusResponse& status) {
  return status.UserScoreStatus == MemberScoreStatus::Allowed;
}

}  // namespace

// Runs AskServices and turns what it throws into a state. The result starts as InnerError, which
// stays in place for an exception that is not a Stop.
Task<TeamInfo> TeamStateLoader::Load(CancellationToken token) {
  TeamInfo failed = TeamInfo::Of(TeamState::InnerError);
  try {
    co_return co_await AskServices(token);
  } catch (const Stop& stop) {
    failed = TeamInfo::Of(stop.State);
    failed.ServerOutOfReach = stop.ServerOutOfReach;
  } catch (const std::exception&) {
    // If the token was cancelled, the exception leaves as a cancellation, before it is logged or
    // the score is touched.
    token.ThrowIfCancellationRequested();
    log::Exception(std::current_exception(), "[TeamController]");
  }
  // Reached on each path without a full answer, including the quiet one of a player with no team.
  score_->SetScoreInfoNoSynced();
  co_return failed;
}

Task<TeamInfo> TeamStateLoader::AskServices(CancellationToken token) {
  const std::string userId = Require(co_await users_->GetUserIdAsync(token), "SafeGetUserIdAsync", token);
  auto currentTeam = co_await teams_->GetCurrentTeamInfoAsync(token);
  const TeamBasicInfo team =
      Require(std::move(currentTeam), "GetCurrentTeamInfo", token, {GetCurrentTeamInfoError::NotInTeam})
          .BasicInfo;
  auto details = co_await teams_->GetTeamFullInfoAsync(team.Id, token);
  const TeamFullInfo fullTeam =
      Require(std::move(details), "GetTeamFullInfo", token, {GetTeamFullInfoError::TeamNotFound});
  const Season season = co_await GetLeagueCurrentPeriod(token);
  const auto status = Require(co_await leaderboard_->GetTeamStatusAsync(std::nullopt, token),
                              "SafeGetTeamStatusAsync", token);

  const bool isLeader = userId == team.OwnerId;
  TeamLeagueInfo league;
  // Compared for equality, since None is the absence of flags. The tests below run in order of
  // precedence: a status with both AlreadyInGroupThisPeriod and PreviousPeriodResultAvailable
  // takes the group branch, which deals with the old results itself.
  if (status.TeamStatus == TeamStatus::None) {
    league = co_await LeagueBeforeFirstScore(season, status, token);
  } else if (HasFlags(status.TeamStatus, TeamStatus::AlreadyInGroupThisPeriod)) {
    league = LeagueInGroup(season, status);
  } else if (HasFlags(status.TeamStatus, TeamStatus::GroupIsComputing)) {
    score_->Clear();
    league = TeamLeagueInfo::WaitingForResult();
  } else if (HasFlags(status.TeamStatus, TeamStatus::PreviousPeriodResultAvailable)) {
    // front() on an empty list is undefined, so this throws first; Load logs it and answers
    // InnerError.
    if (status.PendingResultSeasonIds.empty()) throw std::runtime_error("A result is pending in no season");
    league = co_await LoadResult(team.Id, status.PendingResultSeasonIds.front(), userId, token);
    co_return TeamInfo::InTeam(team, isLeader, league);
  }
  co_return TeamInfo::InTeam(fullTeam, isLeader, league);
}

// The lack of an active season or period is a normal answer here, turned into the NoSeason value.
// Other errors go through Require and end the refresh.
Task<TeamStateLoader::Season> TeamStateLoader::GetLeagueCurrentPeriod(CancellationToken token) {
  auto answer = co_await seasons_->GetCurrentSeasonInfoAsync(LeaderboardType::Team, token);
  token.ThrowIfCancellationRequested();
  if (FailedWith(answer, GetCurrentSeasonInfoError::NoActiveSeason) ||
      FailedWith(answer, GetCurrentSeasonInfoError::NoActivePeriod)) {
    Season none;
    none.Season.Id = NoSeason;
    co_return none;
  }
  co_return Require(std::move(answer), "SafeGetCurrentSeasonInfoAsync", token);
}

// Season and status are taken by value because a coroutine's reference parameters can dangle once
// it has been suspended. LeagueInGroup never suspends and takes references.
Task<TeamLeagueInfo> TeamStateLoader::LeagueBeforeFirstScore(Season season, GetTeamStatusResponse status,
                                                             CancellationToken token) {
  if (season.CurrentPeriod) {
    score_->Confirm(status.UserScore, IsAllowed(status));
    co_return TeamLeagueInfo::Ready(season.Season.Id, *season.CurrentPeriod, clock_->UtcNow());
  }
  TeamLeagueInfo league;
  if (season.NextPeriod) {
    league = TeamLeagueInfo::NextPeriodAvailable(season.Season.Id, season.NextPeriod->TimeToStart,
                                                 clock_->UtcNow());
  } else {
    league = co_await GetNextSeasonInfo(token);
  }
  // Cleared only after the next season has been read. If that call throws, this line is skipped
  // and Load marks the score as not synced instead.
  score_->Clear();
  co_return league;
}

TeamLeagueInfo TeamStateLoader::LeagueInGroup(const Season& season, const GetTeamStatusResponse& status) {
  score_->Reconcile(status.UserScore, IsAllowed(status));
  // Once the team plays a new period, it is too late for the results of the old ones.
  if (HasFlags(status.TeamStatus, TeamStatus::PreviousPeriodResultAvailable)) {
    const auto& pending = status.PendingResultSeasonIds;
    // The calls are started without waiting for them and use the token of markings_, so cancelling
    // the refresh does not cancel them.
    for (auto seasonId = pending.rbegin(); seasonId != pending.rend(); ++seasonId)
      markings_.Forget(leaderboard_->SetTeamResultDisplayedAsync(*seasonId, markings_.Token()));
  }
  // The score has been reconciled by now even if there is no period to show; the league is then a
  // default one.
  if (!season.CurrentPeriod) return {};
  return TeamLeagueInfo::Active(season.Season.Id, *season.CurrentPeriod, clock_->UtcNow());
}

Task<TeamLeagueInfo> TeamStateLoader::GetNextSeasonInfo(CancellationToken token) {
  auto answer = co_await seasons_->GetNextSeasonInfoAsync(LeaderboardType::Team, token);
  token.ThrowIfCancellationRequested();
  // No next season gives an empty league and lets the refresh go on. UserNotEligible below throws
  // a Stop instead, which ends the whole refresh as Online.
  if (FailedWith(answer, GetNextSeasonInfoError::NoNextSeason)) co_return TeamLeagueInfo{};
  const NextSeason next = Require(std::move(answer), "SafeGetNextTeamSeasonInfoAsync", token,
                                  {GetNextSeasonInfoError::UserNotEligible});
  co_return TeamLeagueInfo::NextPeriodAvailable(next.Id, next.TimeToStart, clock_->UtcNow());
}

Task<TeamLeagueInfo> TeamStateLoader::LoadResult(std::string teamId, int seasonId, std::string userId,
                                                 CancellationToken token) {
  auto answer = co_await leaderboard_->GetLastPeriodTeamResultAsync(seasonId, token);
  token.ThrowIfCancellationRequested();
  // After the token test, so a cancelled refresh leaves the score alone, and before Require, so
  // the score is cleared even when the result cannot be had.
  score_->Clear();
  const auto ranking = Require(std::move(answer), "SafeGetLastPeriodTeamResultAsync", token);

  const auto team = std::ranges::find(ranking.TeamScores, teamId, &RankedScore::Id);
  // The iterator is dereferenced below, so a ranking without the team has to stop here. A missing
  // player is accepted and counts as NotAllowed.
  if (team == ranking.TeamScores.end()) throw std::runtime_error("Cannot find team in result");
  const auto player = std::ranges::find(ranking.MemberScores, userId, &RankedScore::Id);
  // The position is the place in the list, which must therefore come in rank order: a team found
  // at index 2 among 30 gets TeamPosition 3 and NbTeamInGroup 30.
  co_return TeamLeagueInfo::WithResult(
      seasonId, {.TeamScore = *team,
                 .MemberScoreStatus =
                     player == ranking.MemberScores.end() ? MemberScoreStatus::NotAllowed : player->Status,
                 .TeamPosition = static_cast<int>(team - ranking.TeamScores.begin()) + 1,
                 .NbTeamInGroup = static_cast<int>(ranking.TeamScores.size()),
                 .Reward = ReadReward(team->Reward)});
}

}  // namespace lorvane::screens
