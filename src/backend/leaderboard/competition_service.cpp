#include "backend/leaderboard/competition_service.h"

#include <stdexcept>

#include <fmt/format.h>

#include "backend/leaderboard/failures.h"
#include "backend/leaderboard/score_sender.h"
#include "backend/leaderboard/season_service.h"

namespace lorvane::backend {

CompetitionService::CompetitionService(LeaderboardType type)
    : type_(type), sender_(*this, type == LeaderboardType::Team ? TeamScores : IndividualScores) {}

Task<> CompetitionService::PassGate(CancellationToken token) const {
  return seasons_->Gate(type_).Pass(token);
}

Task<AddScoreResponse> CompetitionService::Credit(AddScoreInfo points, std::vector<int> seasonIds,
                                                  CancellationToken token) const {
  const auto answers = co_await sender_->AddScoreAsync(std::move(points), seasonIds, token);
  const AddScoreResponse& current = answers.at(seasonIds.front());
  if (current.ScoreStatus == SetScoreStatus::Ok || current.ScoreStatus == SetScoreStatus::NewGroup)
    co_return current;
  throw std::runtime_error(
      fmt::format("Score was not updated for {} season {}", Adjective(type_), seasonIds.front()));
}

CompetitionService::MarkResult CompetitionService::MarkResultOf(PeriodResultMarkStatus status) {
  if (status == PeriodResultMarkStatus::Ok) return Success();
  return StatusFailure<SetResultDisplayedError>(status);
}

}  // namespace lorvane::backend
