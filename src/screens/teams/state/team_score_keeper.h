// The player's league points: shown as soon as they are won, then corrected by what the service says.
#pragma once

#include <optional>

#include "engine/core/cancellation.h"
#include "engine/core/inject.h"
#include "engine/core/reactive_property.h"
#include "engine/core/task_scope.h"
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

  // Sends one point, shown at once. A later point cancels an increase that still waits for its answer: that
  // one puts back the score it started from, and the later answer sets it. Its request goes on all the same,
  // since it may not have left yet, and the point must count. Fails only when `token` is cancelled.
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

  Task<> SendPoint(std::optional<TeamLeagueScoreInfo> initial, CancellationToken increase,
                   CancellationToken token);
  void PutBack(const std::optional<TeamLeagueScoreInfo>& initial) const;

  ReactiveProperty<std::optional<TeamLeagueScoreInfo>> score_;
  CancellationSource increasing_;
  TaskScope requests_;
};

}  // namespace lorvane::screens
