// The player's league points: shown as soon as they are won, then corrected by what the service says.
#pragma once

#include <optional>

#include "engine/core/inject.h"
#include "engine/core/reactive_property.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class IServiceUpdateStream;
}
namespace lorvane::backend {
class ITeamLeaderboardService;
}

namespace lorvane::screens {

class TeamScoreKeeper final : public Injectable {
 public:
  ReadOnlyReactiveProperty<std::optional<TeamLeagueScoreInfo>> Score() const { return score_; }

  // Sends one point. A request that a later one overtakes still arrives, but its answer is ignored. Fails
  // only when cancelled.
  Task<> IncrementScore(CancellationToken token);

  // Both take the service's word. The second keeps points that it may not have counted yet.
  void Confirm(double score, bool isAllowed) const;
  void Reconcile(double score, bool isAllowed) const;
  void SetScoreInfoNoSynced() const;
  void Clear() const;

 private:
  Inject<data::UserData> userData_{*this};
  Inject<backend::ITeamLeaderboardService> leaderboard_{*this};
  Inject<contracts::IServiceUpdateStream> serviceUpdates_{*this};

  Task<> SendPoint(CancellationToken token);

  ReactiveProperty<std::optional<TeamLeagueScoreInfo>> score_;
  int latestIncrease_ = 0;
};

}  // namespace lorvane::screens
