#include "screens/teams/state/team_score_keeper.h"

#include "backend/leaderboard/leaderboard_services.h"
#include "contracts/tournament/screen_signals.h"
#include "data/profile/user_data.h"
#include "engine/core/log.h"

namespace lorvane::screens {
namespace {

constexpr double PointsPerLevel = 1;

}  // namespace

Task<> TeamScoreKeeper::IncrementScore(CancellationToken token) {
  try {
    co_await SendPoint(token);
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
    // The score stays as shown: the next refresh puts it right. The won level's road must not end here.
    log::Exception(std::current_exception(), "Team score increase failed");
  }
}

Task<> TeamScoreKeeper::SendPoint(CancellationToken token) {
  const int increase = ++latestIncrease_;
  const std::optional<TeamLeagueScoreInfo> initial = score_.Value();
  if (initial) score_.SetValueAndForceNotify({{initial->Score + PointsPerLevel, initial->IsAllowed, false}});

  const auto answer =
      co_await leaderboard_->IncreaseTeamScoreAsync(PointsPerLevel, userData_->HighestUnlockedLevel(), token);
  token.ThrowIfCancellationRequested();
  if (increase != latestIncrease_) co_return;

  if (answer.IsOk()) {
    const backend::SetScoreStatus status = answer.Value().ScoreStatus;
    co_return Confirm(answer.Value().NewUserScore,
                      status == backend::SetScoreStatus::Ok || status == backend::SetScoreStatus::NewGroup);
  }
  if (answer.Error().Error == backend::IncreaseTeamScoreError::ServiceUnavailable)
    serviceUpdates_->OnNext(contracts::ServiceUpdateReason::ServerMaintenance);
  if (initial) score_.SetValueAndForceNotify({{initial->Score, initial->IsAllowed, false}});
}

void TeamScoreKeeper::Confirm(double score, bool isAllowed) const {
  score_.SetValueAndForceNotify({{score, isAllowed, true}});
}

void TeamScoreKeeper::Reconcile(double score, bool isAllowed) const {
  const auto& shown = score_.Value();
  const bool isAhead = isAllowed && shown && !shown->IsScoreSync && shown->Score >= score;
  if (!isAhead) score_.SetValue({{score, isAllowed, true}});
}

void TeamScoreKeeper::SetScoreInfoNoSynced() const {
  if (const auto& shown = score_.Value()) score_.SetValue({{shown->Score, shown->IsAllowed, false}});
}

void TeamScoreKeeper::Clear() const { score_.SetValueAndForceNotify(std::nullopt); }

}  // namespace lorvane::screens
