/*
 * Sends points to the server, one season at a time, and keeps in a persistent queue those that did
 * not get through. Each login starts a pass over the queue, and a timer repeats it. A pass picks
 * the player's own records, adds up those for the same season and team, and sends each sum once.
 * New points and passes share one turn, sending_, so their requests do not overlap. A record
 * leaves the queue once its points were accepted or refused, or may have arrived.
 */
#include "backend/leaderboard/score_sender.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "backend/leaderboard/leaderboard_client.h"
#include "backend/team/team_service.h"
#include "backend/user/authentication_network_service.h"
#include "backend/user/user_delegate_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace lorvane::backend {

namespace {

constexpr Seconds RetryInterval = 30s;

// The two types need separate files, as each sender reads its whole queue as its own. The player's
// queue gets its lifetime from WithScoreRetryLifetime, while the team's stays at 30 minutes.
CacheConfig QueueConfig(LeaderboardType type, const Endpoints& endpoints) {
  const bool isTeam = type == LeaderboardType::Team;
  const CacheConfig config{.Size = 100,
                           .ItemLifetime = 30min,
                           .PersistentFilePath = endpoints.CacheFile(isTeam ? "add-team-score-retry-info.json"
                                                                            : "add-score-retry-info.json"),
                           .SaveInterval = 30s,
                           .EncryptionEnabled = true};
  return isTeam ? config : WithScoreRetryLifetime(config);
}

// The records that can be sent as one, in the order of the first of each.
std::vector<std::vector<AddScoreInfo>> Grouped(const std::vector<AddScoreInfo>& records) {
  const auto key = [](const AddScoreInfo& info) {
    return std::tie(info.UserId, info.GameId, info.TeamId, info.SeasonId);
  };
  // Records for seasons 7, 8, 7 of one player give two groups: the first with the third, then the
  // second. No group is ever empty, so front() is valid.
  std::vector<std::vector<AddScoreInfo>> groups;
  for (const AddScoreInfo& record : records) {
    const auto group =
        std::ranges::find(groups, key(record), [&](const auto& other) { return key(other.front()); });
    (group == groups.end() ? groups.emplace_back() : *group).push_back(record);
  }
  return groups;
}

// It carries no level: the player's may have risen since.
AddScoreInfo Sum(const std::vector<AddScoreInfo>& records) {
  // Needs at least one record. All but the score and the level come from the first: 5 and 3 points
  // make one request of 8.
  AddScoreInfo sum = records.front();
  sum.UserLevel.reset();
  for (const AddScoreInfo& record : std::span(records).subspan(1)) sum.Score += record.Score;
  return sum;
}

// Zero points are allowed.
void Check(const AddScoreInfo& points, std::span<const int> seasonIds) {
  if (points.Score < 0) throw std::out_of_range(fmt::format("score: {}", points.Score));
  if (seasonIds.empty()) throw std::out_of_range("seasonIds");
}

}  // namespace

void ScoreSender::InitializeController() {
  // Made here because it needs the injected members; nothing may use the queue earlier.
  queue_.emplace(QueueConfig(type_, *endpoints_), *io_, *clock_);
  authentication_->UserAuthenticatedEvent().Subscribe([this] { StartRetrying(); }).AddTo(Disposable);
}

void ScoreSender::Dispose() {
  AbstractController::Dispose();
  // The queue does not exist if the sender was never initialized.
  if (queue_) queue_->Dispose();
}

void ScoreSender::StartRetrying() {
  const auto retry = [this] { Tasks.Forget(RetryFailedAddScores(Lifetime())); };
  // Every login gets a pass at once, even when the timer already runs.
  retry();
  // However many logins follow, one pass every half minute.
  if (std::exchange(isRetrying_, true)) return;
  Interval(RetryInterval, TimeKind::Unscaled).Subscribe(retry).AddTo(Disposable);
}

Task<ScoreSender::Answers> ScoreSender::AddScoreAsync(AddScoreInfo points, std::vector<int> seasonIds,
                                                      CancellationToken token) {
  Check(points, seasonIds);
  // Game and player are noted before the wait for a turn, so the points stay with whoever earned
  // them.
  points.GameId = hooks_->GetGameIdFunc();
  points.UserId = authentication_->GetUserId();

  const Subscription turn = co_await sending_.Take(token);
  Answers answers;
  for (std::span<const int> left = seasonIds; !left.empty(); left = left.subspan(1)) {
    points.SeasonId = left.front();
    try {
      const AddScoreResponse answer = co_await Send(points, token);
      answers[points.SeasonId] = answer;
    } catch (...) {
      // With seasons 7, 8, 9 and a failure at 8, both 8 and 9 are kept. If 8 was cancelled, only 9
      // is, since 8 may have arrived and would count twice. Season 7 is credited either way,
      // though the caller gets the exception.
      Keep(points, IsCancellation(std::current_exception()) ? left.subspan(1) : left);
      throw;
    }
  }
  co_return answers;
}

void ScoreSender::KeepUntilLogin(AddScoreInfo points, std::span<const int> seasonIds) {
  Check(points, seasonIds);
  points.GameId = hooks_->GetGameIdFunc();
  // An empty UserId marks the record as unclaimed. OwnRecords later matches it to a player by
  // UserGameId and, for the league, looks up the team.
  points.UserId.clear();
  points.UserGameId = hooks_->GetUserGameIdFunc();
  points.TeamId.reset();
  Keep(std::move(points), seasonIds);
}

void ScoreSender::Keep(AddScoreInfo points, std::span<const int> seasonIds) {
  for (const int seasonId : seasonIds) {
    // A fresh id for each season, because the queue removes by id and every season must be settled
    // on its own.
    points.Id = random_->NewGuid();
    points.SeasonId = seasonId;
    queue_->Set(points);
  }
  // Written now, without waiting for the 30-second save interval.
  queue_->Save();
}

Task<> ScoreSender::RetryFailedAddScores(CancellationToken token) try {
  // Skipping is harmless, as the timer comes round again; waiting would let passes pile up behind
  // a slow exchange.
  if (sending_.IsSet()) co_return;
  const Subscription turn = co_await sending_.Take(token);
  for (const auto& records : Grouped(co_await OwnRecords(token))) {
    // What has not been sent yet waits for the next launch.
    if (token.IsCancellationRequested()) break;
    co_await SendAgain(records, token);
  }
} catch (const UserNotAuthenticatedException&) {
  // The next login tries again.
}

Task<std::vector<AddScoreInfo>> ScoreSender::OwnRecords(CancellationToken token) {
  const std::string userId = authentication_->GetUserId();
  const std::string userGameId = hooks_->GetUserGameIdFunc();
  // These are copies, so the player and team filled in below do not reach the queue. A record
  // whose sending fails is still unclaimed there and is matched afresh by the next pass.
  std::vector<AddScoreInfo> records = queue_->GetRawItemsDeepCopy();
  const auto isUnclaimed = [&](const AddScoreInfo& record) {
    return record.UserId.empty() && record.UserGameId == userGameId;
  };
  const auto needsTeam = [&](const AddScoreInfo& record) {
    return type_ == LeaderboardType::Team && !record.TeamId;
  };

  std::optional<std::string> teamId;
  bool isInNoTeam = false;
  // The team is asked for at most once a pass, and not at all unless an unclaimed record lacks
  // one.
  if (std::ranges::any_of(records,
                          [&](const auto& record) { return isUnclaimed(record) && needsTeam(record); })) {
    const auto team = co_await teams_->GetCurrentTeamIdAsync(token);
    if (team.IsOk()) teamId = team.Value();
    // Only this definite answer lets records be dropped; any other error leaves them in the queue.
    isInNoTeam = team.IsErr() && team.Error().Error == GetCurrentTeamInfoError::NotInTeam;
  }

  std::vector<AddScoreInfo> own;
  std::vector<AddScoreInfo> teamless;
  for (AddScoreInfo& record : records) {
    if (isUnclaimed(record)) {
      if (needsTeam(record) && isInNoTeam) {
        teamless.push_back(std::move(record));
        continue;
      }
      // Without an answer about the team, the next pass asks again.
      if (needsTeam(record) && !teamId) continue;
      if (needsTeam(record)) record.TeamId = teamId;
      record.UserId = userId;
    }
    // Records of other players on this device are passed over and stay queued.
    if (record.UserId == userId) own.push_back(std::move(record));
  }
  Forget(teamless);
  co_return own;
}

void ScoreSender::Forget(const std::vector<AddScoreInfo>& records) {
  if (records.empty()) return;
  for (const AddScoreInfo& record : records) queue_->Remove(record.Id);
  queue_->Save();
}

// Falls through to Forget when the sum was accepted, cancelled or refused. Any other failure
// returns early, and the records wait for the next pass.
Task<> ScoreSender::SendAgain(std::vector<AddScoreInfo> records, CancellationToken token) {
  try {
    co_await Send(Sum(records), token);
  } catch (const OperationCanceled&) {
    // It may have arrived, and must not count twice.
  } catch (const ResponseErrorException& refusal) {
    log::Debug("Kept points were refused: {}", refusal.what());
  } catch (const std::exception&) {
    co_return;
  }
  // Saved at once, or a game that is killed during the next exchange would send these again.
  Forget(records);
}

Task<AddScoreResponse> ScoreSender::Send(AddScoreInfo points, CancellationToken token) {
  // CallLeaderboard puts the game and the season in front, so a full team request reads gid, sid,
  // tid, s, ul. Team and level are left out when absent, as the level is from every kept sum.
  LeaderboardRequest request{points.GameId, points.SeasonId};
  if (points.TeamId) request.Fields.emplace_back("tid", *points.TeamId);
  request.Fields.emplace_back("s", points.Score);
  if (points.UserLevel) request.Fields.emplace_back("ul", *points.UserLevel);

  // The client is local and CallLeaderboard takes it by reference, so the call is awaited here to
  // keep it alive until the answer.
  const ServiceClient client(*http_, LeaderboardServiceConfig(*endpoints_, authentication_->TokenSource()));
  const char* path =
      type_ == LeaderboardType::Team ? "/TeamLeaderboard/AddTeamScore" : "/Leaderboard/AddScore";
  co_return co_await CallLeaderboard<AddScoreResponse>(client, path, std::move(request), token);
}

}  // namespace lorvane::backend
