/*
 * Loads a period's rewards by rank, and turns score entries into bare rows that RankedRows
 * completes with place, name and picture.
 */
#include "backend/lists/ranked_rows.h"

#include <stdexcept>

#include <fmt/format.h>

#include "backend/leaderboard/leaderboard_network_service.h"

namespace lorvane::backend {

Task<RewardsByRank> FetchRewards(LeaderboardNetworkService* network, std::optional<int> rewardId,
                                 CancellationToken token) {
  RewardsByRank rewards;
  if (!rewardId) co_return rewards;
  const auto configuration = co_await network->GetRewardConfigurationAsync(*rewardId, token);
  for (const RewardItem& item : configuration.RewardItems) {
    // emplace keeps the first reward and reports false for a repeated rank, which would otherwise
    // go unnoticed.
    if (!rewards.emplace(item.Rank, item.Reward).second) {
      throw std::invalid_argument(fmt::format("Reward {} lists rank {} twice", *rewardId, item.Rank));
    }
  }
  co_return rewards;
}

RankedRow RowOf(const GroupScore& entry) {
  return {.Id = entry.Id, .Score = entry.Score, .LastPlayedTimestamp = entry.LastPlayedTimestamp};
}

RankedRow RowOf(const RankedScore& entry) {
  // The timestamp stays at NoTimestamp, since a finished period's entry has none.
  return {.Id = entry.Id, .Score = entry.Score, .Reward = entry.Reward};
}

// The conversion selects the GroupScore overload. Passing `entry` itself would select this one
// again and recurse without end.
RankedMemberRow RowOf(const MemberScore& entry) { return {RowOf(GroupScore(entry)), entry.Status}; }

RankedMemberRow RowOf(const RankedMemberScore& entry) { return {RowOf(RankedScore(entry)), entry.Status}; }

}  // namespace lorvane::backend
