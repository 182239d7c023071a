#include "backend/leaderboard/score_sender.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "backend/leaderboard/leaderboard_client.h"
#include "backend/user/authentication_network_service.h"
#include "backend/user/user_delegate_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace lorvane::backend {

namespace {

constexpr Seconds RetryInterval = 30s;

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
  AddScoreInfo sum = records.front();
  sum.UserLevel.reset();
  for (const AddScoreInfo& record : std::span(records).subspan(1)) sum.Score += record.Score;
  return sum;
}

}  // namespace

void ScoreSender::InitializeController() {
  queue_.emplace(QueueConfig(type_, *endpoints_), *io_, *clock_);
  authentication_->UserAuthenticatedEvent().Subscribe([this] { StartRetrying(); }).AddTo(Disposable);
}

void ScoreSender::Dispose() {
  AbstractController::Dispose();
  if (queue_) queue_->Dispose();
}

void ScoreSender::StartRetrying() {
  const auto retry = [this] { Tasks.Forget(RetryFailedAddScores(Lifetime())); };
  retry();
  Interval(RetryInterval, TimeKind::Unscaled).Subscribe(retry).AddTo(Disposable);
}

Task<ScoreSender::Answers> ScoreSender::AddScoreAsync(AddScoreInfo points, std::vector<int> seasonIds,
                                                      CancellationToken token) {
  if (points.Score < 0) throw std::out_of_range(fmt::format("score: {}", points.Score));
  if (seasonIds.empty()) throw std::out_of_range("seasonIds");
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
      Keep(points, IsCancellation(std::current_exception()) ? left.subspan(1) : left);
      throw;
    }
  }
  co_return answers;
}

void ScoreSender::Keep(AddScoreInfo points, std::span<const int> seasonIds) {
  for (const int seasonId : seasonIds) {
    points.Id = random_->NewGuid();
    points.SeasonId = seasonId;
    queue_->Set(points);
  }
  queue_->Save();
}

Task<> ScoreSender::RetryFailedAddScores(CancellationToken token) try {
  if (sending_.IsSet()) co_return;
  const Subscription turn = co_await sending_.Take(token);
  for (const auto& records : Grouped(queue_->GetRawItemsDeepCopy())) {
    // What has not been sent yet waits for the next launch.
    if (token.IsCancellationRequested()) break;
    if (records.front().UserId == authentication_->GetUserId()) co_await SendAgain(records, token);
  }
} catch (const UserNotAuthenticatedException&) {
  // The next login tries again.
}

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
  for (const AddScoreInfo& record : records) queue_->Remove(record.Id);
  queue_->Save();
}

Task<AddScoreResponse> ScoreSender::Send(AddScoreInfo points, CancellationToken token) {
  LeaderboardRequest request{points.GameId, points.SeasonId};
  if (points.TeamId) request.Fields.emplace_back("tid", *points.TeamId);
  request.Fields.emplace_back("s", points.Score);
  if (points.UserLevel) request.Fields.emplace_back("ul", *points.UserLevel);

  const ServiceClient client(*http_, LeaderboardServiceConfig(*endpoints_, authentication_->TokenSource()));
  const char* path =
      type_ == LeaderboardType::Team ? "/TeamLeaderboard/AddTeamScore" : "/Leaderboard/AddScore";
  co_return co_await CallLeaderboard<AddScoreResponse>(client, path, std::move(request), token);
}

}  // namespace lorvane::backend
