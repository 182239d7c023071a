/*
 * Finds what a final rank pays in the table that the reward id selects, and writes it as JSON
 * text. The tiers must stay in rising order of LastRank: RewardFor takes the first one that
 * reaches the rank, and RewardedRanks reads the last one as the limit.
 */
#include "server/leaderboards/rewards.h"

#include <span>

#include <fmt/format.h>

namespace lorvane::server {
namespace {

struct Tier {
  int LastRank;
  int Coins;
  int Extra;
};

constexpr Tier TournamentTiers[] = {{1, 400, 20}, {2, 300, 16}, {3, 200, 13}, {5, 120, 10},
                                    {10, 80, 7},  {20, 40, 4},  {50, 20, 2}};

// A team's coins are split into thirty shares, however many members it has.
constexpr Tier LeagueTiers[] = {{1, 9000, 10}, {2, 6000, 8}, {3, 4500, 6}, {5, 3000, 4},
                                {10, 1800, 3}, {20, 900, 2}, {50, 450, 1}};

std::span<const Tier> TiersOf(std::int64_t rewardId) {
  if (rewardId == TournamentRewardId) return TournamentTiers;
  if (rewardId == LeagueRewardId) return LeagueTiers;
  return {};
}

}  // namespace

int RewardedRanks(std::int64_t rewardId) {
  const auto tiers = TiersOf(rewardId);
  return tiers.empty() ? 0 : tiers.back().LastRank;
}

std::string RewardFor(std::int64_t rewardId, int rank) {
  // Stays all zeros for an unknown table or a rank past the last tier. Tournament rank 4 passes
  // over 1, 2 and 3 and stops at LastRank 5, giving {"c":120,"e":10}.
  Tier earned{};
  for (const Tier& tier : TiersOf(rewardId)) {
    if (rank > tier.LastRank) continue;
    earned = tier;
    break;
  }
  return fmt::format(R"({{"c":{},"e":{}}})", earned.Coins, earned.Extra);
}

}  // namespace lorvane::server
