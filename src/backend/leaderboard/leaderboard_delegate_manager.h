// The hooks of the leaderboard client. It lives in the root container, so a hook must hold nothing of a
// scene.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/leaderboard/season_filters.h"
#include "backend/service/service_gate.h"

namespace lorvane::backend {

using RewardsByRank = std::map<int, std::string>;

struct LeaderboardDelegateManager {
  GetUserEligibilityFunc GetLeaderboardUserEligibilityFunc = [] { return CompletedTask(true); };
  // The game has no filters of its own, so it only sees the seasons that have none either.
  Callback<std::vector<Filter>()> GetFiltersFunc = [] { return std::vector<Filter>(); };
  Callback<bool()> IsStrictFilteringEnabledFunc = [] { return false; };
  // What a member earns by their rank within the team: nothing, in this game.
  Callback<Task<RewardsByRank>(CancellationToken)> GetTeamLeaderboardMemberRewardsFunc = [] {
    return CompletedTask(RewardsByRank());
  };
};

}  // namespace lorvane::backend
