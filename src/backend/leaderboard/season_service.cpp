/*
 * Answers which seasons run now and which comes next, asking the server only when its own snapshot
 * no longer serves. The public reads first pass a gate, chosen by leaderboard type or for the
 * login alone, and turn exceptions into failure results. The lookups for other leaderboard
 * operations skip the gate, which their callers must have passed, and let exceptions through. All
 * reads of running seasons meet in GetCurrentSeasonsInfoAsync, which lets one caller in at a time
 * and keeps a snapshot for each type.
 */
#include "backend/leaderboard/season_service.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "backend/leaderboard/failures.h"
#include "backend/leaderboard/leaderboard_delegate_manager.h"
#include "backend/leaderboard/leaderboard_network_service.h"
#include "backend/team/team_delegate_manager.h"
#include "engine/core/clock.h"

namespace lorvane::backend {

namespace {

// An age of exactly ten minutes still counts as fresh. A countdown that runs out earlier ends the
// snapshot's use before that.
constexpr TimeSpan SnapshotLifetime = 10min;

// False once a countdown has run out: something has then ended or begun, and only the server knows what is
// next.
bool Age(GetCurrentSeasonInfoResult& running, std::chrono::seconds elapsed) {
  // A countdown equal to the elapsed time has run out too: 600 s left after 600 s gives false. On
  // false the record may be half shortened, so the caller must throw it away.
  const auto shorten = [elapsed](std::chrono::seconds& countdown) {
    if (countdown <= elapsed) return false;
    countdown -= elapsed;
    return true;
  };
  return shorten(running.Season.RemainingTime) &&
         (!running.CurrentPeriod || shorten(running.CurrentPeriod->RemainingTime)) &&
         (!running.NextPeriod || shorten(running.NextPeriod->TimeToStart));
}

}  // namespace

std::string_view Adjective(LeaderboardType type) {
  return type == LeaderboardType::Team ? "team" : "individual";
}

// The lambdas hold references to the hook managers, which must outlive this service. They look the
// hook up when a gate calls them, so one that is set after construction still counts.
SeasonService::SeasonService(LeaderboardNetworkService& network, IInternalLoginService& login,
                             const LeaderboardDelegateManager& hooks, const TeamDelegateManager& teamHooks,
                             const IClock& clock)
    : network_(network),
      clock_(clock),
      loginGate_(login),
      individualGate_(
          login,
          [&hooks](CancellationToken token) { return hooks.GetLeaderboardUserEligibilityFunc(token); }),
      teamGate_(login, [&teamHooks](CancellationToken token) {
        return teamHooks.GetTeamUserEligibilityFunc(token);
      }) {}

const ServiceGate& SeasonService::Gate(LeaderboardType type) const {
  if (type == LeaderboardType::Individual) return individualGate_;
  if (type == LeaderboardType::Team) return teamGate_;
  throw std::out_of_range("leaderboardType: " + EnumText(type));
}

Task<SeasonService::CurrentSeasonResult> SeasonService::GetCurrentSeasonInfoAsync(LeaderboardType type,
                                                                                  CancellationToken token) {
  // This is no coroutine, so an unknown type makes Gate throw straight at the caller. Exceptions
  // after that are caught in ReadCurrentSeason and come back as a failure.
  return ReadCurrentSeason(Gate(type), type, token);
}

Task<SeasonService::NextSeasonResult> SeasonService::GetNextSeasonInfoAsync(LeaderboardType type,
                                                                            CancellationToken token) {
  return ReadNextSeason(Gate(type), type, token);
}

// The gate is taken by value, so the coroutine has its own copy for as long as it is suspended.
Task<SeasonService::CurrentSeasonResult> SeasonService::ReadCurrentSeason(ServiceGate gate,
                                                                          LeaderboardType type,
                                                                          CancellationToken token) try {
  co_await gate.Pass(token);
  const auto seasons = co_await GetCurrentSeasonsInfoAsync(type, token);
  if (seasons.IsErr()) co_return seasons.Error();
  // front() has an element, since an empty list comes back as NoActiveSeason and has left on the
  // line before.
  co_return Success(seasons.Value().front());
} catch (...) {
  co_return CaughtFailure();
}

Task<SeasonService::NextSeasonResult> SeasonService::ReadNextSeason(ServiceGate gate, LeaderboardType type,
                                                                    CancellationToken token) try {
  co_await gate.Pass(token);
  const auto coming = co_await network_.GetNextSeasonsAsync(type, token);
  if (coming.Status != GetNextSeasonStatus::Ok)
    co_return StatusFailure<GetNextSeasonInfoError>(coming.Status);
  // The answer may list seasons of other types. The first of the right type is taken as the server
  // ordered them, with no comparison of start times.
  const auto next = std::ranges::find(coming.NextSeasons, type, &NextSeasonId::LeaderboardType);
  if (next == coming.NextSeasons.end()) co_return Failure(GetNextSeasonInfoError::NoNextSeason);

  const auto definition = co_await GetSeasonInfoAsync(next->Id, token);
  // There is no status for a definition that cannot be read, so this is thrown for the handler
  // below to turn into a failure.
  if (definition.IsErr()) throw std::runtime_error("Could not get next season info");
  co_return Success(NextSeason{definition.Value(), next->TimeToStart});
} catch (...) {
  co_return CaughtFailure();
}

Task<ServiceResult<GetSeasonResponse>> SeasonService::GetSeasonInfoAsync(int seasonId,
                                                                         CancellationToken token) try {
  co_await loginGate_.Pass(token);
  co_return Success(co_await network_.GetSeasonAsync(seasonId, token));
} catch (...) {
  co_return CaughtFailure();
}

Task<std::optional<int>> SeasonService::GetCurrentSeasonIdAsync(LeaderboardType type,
                                                                CancellationToken token) {
  const auto seasons = co_await GetCurrentSeasonsInfoAsync(type, token);
  if (seasons.IsOk()) co_return seasons.Value().front().Season.Id;
  // Having no active season is an ordinary state and gives an empty answer. An unknown game id is
  // thrown, as are exceptions from the network, which nothing on this path catches.
  if (seasons.Error().Error != GetCurrentSeasonInfoError::GameIdNotFound) co_return std::nullopt;
  throw std::runtime_error("Game id not found, " + seasons.Error().ToString());
}

Task<Result<std::vector<int>, std::string>> SeasonService::GetSeasonsToScoreAsync(LeaderboardType type,
                                                                                  CancellationToken token) {
  using Answer = Result<std::vector<int>, std::string>;
  const auto seasons = co_await GetCurrentSeasonsInfoAsync(type, token);
  if (seasons.IsErr()) {
    const std::string reason = "Could not get all seasons, " + seasons.Error().ToString();
    if (seasons.Error().Error == GetCurrentSeasonInfoError::GameIdNotFound) throw std::runtime_error(reason);
    co_return Answer::Err(reason);
  }
  // The first season alone decides. With seasons 12 and 15 running, a period in 12 gives the ids
  // 12 and 15; without one in 12 the answer is the reason, whatever 15 has.
  if (!seasons.Value().front().CurrentPeriod) {
    co_return Answer::Err(fmt::format("The current {} season has no running period", Adjective(type)));
  }
  std::vector<int> ids;
  for (const auto& running : seasons.Value()) ids.push_back(running.Season.Id);
  co_return Answer::Ok(std::move(ids));
}

Task<SeasonService::SeasonsResult> SeasonService::GetCurrentSeasonsInfoAsync(LeaderboardType type,
                                                                             CancellationToken token) {
  // Whoever waits here will mostly find the answer to the read before.
  const Subscription turn = co_await gettingSeasons_.Take(token);
  std::optional<Seasons> seasons = Recall(type);
  if (!seasons) {
    auto response = co_await network_.GetActiveSeasonsAsync(type, token);
    if (response.Status != GetActiveSeasonStatus::Ok)
      co_return StatusFailure<GetCurrentSeasonInfoError>(response.Status);
    seasons = std::move(response.CurrentSeasons);
    std::erase_if(*seasons, [type](const auto& running) { return running.Season.LeaderboardType != type; });
    // An empty list is remembered as well, so that "no active season" costs no new request for a
    // while. A status other than Ok has left above and is asked for again next time. The list is
    // copied because the original is moved into the result.
    snapshots_[type] = {*seasons, clock_.UtcNow()};
  }
  if (seasons->empty()) co_return Failure(GetCurrentSeasonInfoError::NoActiveSeason);
  co_return Success(*std::move(seasons));
}

std::optional<SeasonService::Seasons> SeasonService::Recall(LeaderboardType type) const {
  const auto snapshot = snapshots_.find(type);
  if (snapshot == snapshots_.end()) return std::nullopt;
  // After the clock has been set back, there is no telling how old it is.
  const TimeSpan age = clock_.UtcNow() - snapshot->second.Time;
  if (age < 0s || age > SnapshotLifetime) return std::nullopt;

  // The work is done on a copy, and the snapshot keeps the numbers as they came. Each call can
  // therefore take off the full age: 3600 s left in a snapshot 90.7 s old becomes 3510 s. One
  // season whose countdown has run out discards the answer for all of them.
  Seasons seasons = snapshot->second.Running;
  for (auto& running : seasons) {
    if (!Age(running, std::chrono::floor<std::chrono::seconds>(age))) return std::nullopt;
  }
  return seasons;
}

}  // namespace lorvane::backend
