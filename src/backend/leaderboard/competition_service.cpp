/*
 * Holds what team and individual competitions share: waiting at the gate, sending points and
 * judging the answer. The type given at construction picks the gate and the score sender. Points
 * that meet a failed login at the gate are handed to the sender to be kept, and the caller still
 * gets the login failure.
 */
#include "backend/leaderboard/competition_service.h"

#include <stdexcept>

#include <fmt/format.h>

#include "backend/leaderboard/failures.h"
#include "backend/leaderboard/score_sender.h"
#include "backend/leaderboard/season_service.h"
#include "backend/service/service_gate.h"
#include "engine/core/log.h"

namespace lorvane::backend {

CompetitionService::CompetitionService(LeaderboardType type)
    : type_(type), sender_(*this, type == LeaderboardType::Team ? TeamScores : IndividualScores) {}

Task<> CompetitionService::PassGate(CancellationToken token) const {
  return seasons_->Gate(type_).Pass(token);
}

Task<> CompetitionService::PassGate(AddScoreInfo points, CancellationToken token) const {
  // A handler cannot contain co_await, so the failure is stored here and dealt with after the try
  // block. Exceptions other than a failed login leave at once, and the points are not kept for
  // them.
  std::exception_ptr loginFailure;
  try {
    co_await PassGate(token);
  } catch (const LoginFailedException&) {
    loginFailure = std::current_exception();
  }
  if (!loginFailure) co_return;
  try {
    // The seasons are read without a login, and even when the caller has stopped waiting: nothing has left.
    const auto seasonIds = co_await seasons_->GetSeasonsToScoreAsync(type_, {});
    if (seasonIds.IsOk()) sender_->KeepUntilLogin(std::move(points), seasonIds.Value());
  } catch (...) {
    // Trouble with keeping the points is only logged, so that it does not replace the login
    // failure that the caller must see.
    log::Warning("Points that a failed login held back cannot be kept: {}",
                 log::Describe(std::current_exception()));
  }
  std::rethrow_exception(loginFailure);
}

// The list must not be empty, and its first season decides the result: the points go out for all
// the ids, but a bad status for a later one does not throw here. If the first id has no answer,
// at() throws.
Task<AddScoreResponse> CompetitionService::Credit(AddScoreInfo points, std::vector<int> seasonIds,
                                                  CancellationToken token) const {
  const auto answers = co_await sender_->AddScoreAsync(std::move(points), seasonIds, token);
  const AddScoreResponse& current = answers.at(seasonIds.front());
  if (current.ScoreStatus == SetScoreStatus::Ok || current.ScoreStatus == SetScoreStatus::NewGroup)
    co_return current;
  throw std::runtime_error(
      fmt::format("Score was not updated for {} season {}", Adjective(type_), seasonIds.front()));
}

// Turns the server's status into a result: Ok is success, and any other status goes through
// StatusFailure.
CompetitionService::MarkResult CompetitionService::MarkResultOf(PeriodResultMarkStatus status) {
  if (status == PeriodResultMarkStatus::Ok) return Success();
  return StatusFailure<SetResultDisplayedError>(status);
}

}  // namespace lorvane::backend
