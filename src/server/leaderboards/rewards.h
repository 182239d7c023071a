// What each final rank pays.
#pragma once

#include <cstdint>
#include <string>

namespace lorvane::server {

inline constexpr int TournamentRewardId = 1;
inline constexpr int LeagueRewardId = 2;

// Zero for a table that does not exist.
int RewardedRanks(std::int64_t rewardId);

// JSON text: coins under "c", and under "e" cups in a tournament or watering cans in a league.
std::string RewardFor(std::int64_t rewardId, int rank);

}  // namespace lorvane::server
