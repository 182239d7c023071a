// What the tournament's and the league's operations have in common.
#pragma once

#include <vector>

#include "backend/leaderboard/add_score_info.h"
#include "backend/leaderboard/leaderboard_services.h"
#include "engine/core/inject.h"

namespace lorvane::backend {

class ScoreSender;
class SeasonService;

class CompetitionService : public Injectable {
 protected:
  using MarkResult = ServiceResult<void, SetResultDisplayedError>;

  explicit CompetitionService(LeaderboardType type);

  Task<> PassGate(CancellationToken token) const;
  // The same for an operation that brings points. When the login fails, they are kept for the player's next
  // login before the failure is thrown.
  Task<> PassGate(AddScoreInfo points, CancellationToken token) const;
  // Credits all the seasons and answers for the first. Throws if that one did not take the points.
  Task<AddScoreResponse> Credit(AddScoreInfo points, std::vector<int> seasonIds,
                                CancellationToken token) const;
  static MarkResult MarkResultOf(PeriodResultMarkStatus status);

  Inject<SeasonService> seasons_{*this};

 private:
  LeaderboardType type_;
  Inject<ScoreSender> sender_;
};

}  // namespace lorvane::backend
