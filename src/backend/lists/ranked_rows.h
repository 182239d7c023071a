// How scores, names and rewards become the rows of a ranking.
#pragma once

#include <optional>
#include <vector>

#include "backend/leaderboard/leaderboard_delegate_manager.h"
#include "backend/lists/name_directory.h"
#include "backend/lists/rows.h"

namespace lorvane::backend {

class LeaderboardNetworkService;

// Empty for a period that has no reward. Throws when a rank is listed twice.
Task<RewardsByRank> FetchRewards(LeaderboardNetworkService* network, std::optional<int> rewardId,
                                 CancellationToken token);

// A finished period's entry brings its own reward.
RankedRow RowOf(const GroupScore& entry);
RankedRow RowOf(const RankedScore& entry);
RankedMemberRow RowOf(const MemberScore& entry);
RankedMemberRow RowOf(const RankedMemberScore& entry);

// With `rewards`, a row has the one for its place or none at all.
template <class Entry>
auto RankedRows(const std::vector<Entry>& entries, const std::vector<Nameplate>& nameplates,
                const std::optional<RewardsByRank>& rewards = std::nullopt) {
  std::vector<decltype(RowOf(entries.front()))> rows;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto& row = rows.emplace_back(RowOf(entries[i]));
    row.Rank = static_cast<int>(i) + 1;
    row.DisplayName = nameplates[i].DisplayName;
    row.PictureId = nameplates[i].PictureId;
    if (rewards)
      row.Reward = rewards->contains(row.Rank) ? std::optional(rewards->at(row.Rank)) : std::nullopt;
  }
  return rows;
}

}  // namespace lorvane::backend
