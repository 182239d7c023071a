// What the league's points and rewards come to for one player.
#pragma once

#include "contracts/tournament/leaderboard_state.h"

namespace lorvane::screens {

// Without the fraction, and within what an int can hold. What is no number counts as none.
int WholePoints(double score);

// A team's reward is divided among all its places, taken or not.
contracts::LeaderboardReward MemberShare(contracts::LeaderboardReward teamReward, int maxMemberCount);

}  // namespace lorvane::screens
