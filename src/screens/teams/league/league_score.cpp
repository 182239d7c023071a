/*
 * Turns raw scores and team rewards into amounts that fit an int, holding values beyond the range
 * at its limits.
 */
#include "screens/teams/league/league_score.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lorvane::screens {
namespace {

// Stands in when the team's size is given as less than 1.
constexpr int UsualMaxMemberCount = 30;
// So that a share can be doubled.
constexpr int LargestShare = std::numeric_limits<int>::max() / 2;

}  // namespace

int WholePoints(double score) {
  using Limits = std::numeric_limits<int>;
  // NaN would pass through the clamp, and converting it to int is undefined.
  if (std::isnan(score)) return 0;
  // The cast drops the fraction: 12.9 gives 12.
  return static_cast<int>(std::clamp<double>(score, Limits::min(), Limits::max()));
}

contracts::LeaderboardReward MemberShare(contracts::LeaderboardReward teamReward, int maxMemberCount) {
  const int places = maxMemberCount < 1 ? UsualMaxMemberCount : maxMemberCount;
  // The division is whole, and the remainder goes to nobody: 1000 coins over 30 places give 33
  // each. A negative reward becomes 0.
  return {std::clamp(teamReward.CoinsCurrency / places, 0, LargestShare),
          std::clamp(teamReward.EventCurrency / places, 0, LargestShare)};
}

}  // namespace lorvane::screens
