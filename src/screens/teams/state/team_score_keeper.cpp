/*
 * Shows a won point before the service confirms it, then settles the score by the answer.
 * IncrementScore stops the previous wait, notes the score shown and has SendPoint raise it; a
 * refusal or a cancelled wait restores the noted score. Requests live in their own scope, apart
 * from the waits. IsScoreSync travels with each score and tells Reconcile whether a lower figure
 * may replace it.
 */
#include "screens/teams/state/team_score_keeper.h"

#include "backend/leaderboard/leaderboard_services.h"
#include "contracts/tournament/screen_signals.h"
#include "data/profile/user_data.h"
#include "engine/core/completion_source.h"
#include "engine/core/log.h"

namespace lorvane::screens {
namespace {

constexpr double PointsPerLevel = 1;

using Answer = backend::ServiceResult<backend::AddTeamScoreResponse, backend::IncreaseTeamScoreError>;

}  // namespace

Task<> TeamScoreKeeper::IncrementScore(CancellationToken token) {
  // Cancelled before the score is read, so an earlier wait that resumes at once puts its score
  // back first. From 5, it showed 6 and returns to 5, and this increase shows 6 again.
  increasing_.Cancel();
  increasing_ = CancellationSource::Linked(token);
  const std::optional<TeamLeagueScoreInfo> initial = score_.Value();
  try {
    co_await SendPoint(initial, increasing_.Token(), token);
  } catch (const OperationCanceled&) {
    PutBack(initial);
    // Only the caller's cancellation goes on; one made by a later point ends here quietly.
    if (token.IsCancellationRequested()) throw;
  } catch (...) {
    // The score stays as shown: the next refresh puts it right. The won level's road must not end here.
    log::Exception(std::current_exception(), "Team score increase failed");
  }
}

Task<> TeamScoreKeeper::SendPoint(std::optional<TeamLeagueScoreInfo> initial, CancellationToken increase,
                                  CancellationToken token) {
  // Without a known score nothing is shown until the answer comes.
  if (initial) score_.SetValueAndForceNotify({{initial->Score + PointsPerLevel, initial->IsAllowed, false}});

  const CompletionSource<Answer> answered;
  // The lambda captures nothing because its closure dies at once, while parameters live on in the
  // coroutine. It gets the caller's token, not increase, which stops only the wait below.
  requests_.Forget([](auto& leaderboard, CompletionSource<Answer> answered, std::int64_t level,
                      CancellationToken token) -> Task<> {
    try {
      answered.TrySetResult(co_await leaderboard.IncreaseTeamScoreAsync(PointsPerLevel, level, token));
    } catch (...) {
      answered.TrySetException(std::current_exception());
    }
  }(*leaderboard_, answered, userData_->HighestUnlockedLevel(), token));
  const Answer answer = co_await answered.Wait(increase);
  token.ThrowIfCancellationRequested();

  if (answer.IsOk()) {
    const backend::SetScoreStatus status = answer.Value().ScoreStatus;
    co_return Confirm(answer.Value().NewUserScore,
                      status == backend::SetScoreStatus::Ok || status == backend::SetScoreStatus::NewGroup);
  }
  if (answer.Error().Error == backend::IncreaseTeamScoreError::ServiceUnavailable)
    serviceUpdates_->OnNext(contracts::ServiceUpdateReason::ServerMaintenance);
  PutBack(initial);
}

void TeamScoreKeeper::PutBack(const std::optional<TeamLeagueScoreInfo>& initial) const {
  // Unsynced again, since a request that is still running may yet change the total.
  if (initial) score_.SetValueAndForceNotify({{initial->Score, initial->IsAllowed, false}});
}

void TeamScoreKeeper::Confirm(double score, bool isAllowed) const {
  score_.SetValueAndForceNotify({{score, isAllowed, true}});
}

void TeamScoreKeeper::Reconcile(double score, bool isAllowed) const {
  const auto& shown = score_.Value();
  // With 6 shown and unconfirmed, a reported 5 or 6 leaves it alone and 7 replaces it. A score
  // that is not allowed is always taken as reported.
  const bool isAhead = isAllowed && shown && !shown->IsScoreSync && shown->Score >= score;
  if (!isAhead) score_.SetValue({{score, isAllowed, true}});
}

void TeamScoreKeeper::SetScoreInfoNoSynced() const {
  // The figure stays, but Reconcile will no longer lower it while points are allowed.
  if (const auto& shown = score_.Value()) score_.SetValue({{shown->Score, shown->IsAllowed, false}});
}

void TeamScoreKeeper::Clear() const { score_.SetValueAndForceNotify(std::nullopt); }

}  // namespace lorvane::screens
