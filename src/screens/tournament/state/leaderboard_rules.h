// When the tournament's state is refreshed, and what its records mean.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/tournament/leaderboard_state.h"
#include "contracts/tournament/screen_signals.h"
#include "engine/core/seconds.h"

namespace lorvane::screens {

using contracts::LeaderboardChestsConfig;
using contracts::LeaderboardInfo;
using contracts::LeaderboardPosition;
using contracts::LeaderboardState;

// "State: InGroup".
std::string ToString(const LeaderboardInfo& info);

// The same season and result in another state, without the periods, and so without a word on the period.
LeaderboardInfo WithState(LeaderboardInfo info, LeaderboardState state);
// The same, for a failure that a score or the team reports: the period is then unknown for want of an
// answer, so that the running tournament goes on, and its points with it, until the service answers again.
LeaderboardInfo AfterFailure(LeaderboardInfo info, LeaderboardState failure);

inline constexpr LeaderboardChestsConfig DefaultChests{10, 30, 50, 68};
// The three special chests have the levels before it.
inline constexpr int TrophyChestLevel = 3;
inline constexpr int ChestCount = TrophyChestLevel + 1;

// From a season's JSON text. An empty or unreadable one gives the default.
LeaderboardChestsConfig GetConf(std::string_view json);

// By chest level.
inline std::array<int, ChestCount> TargetsOf(const LeaderboardChestsConfig& chests) {
  return {chests.c1, chests.c2, chests.c3, chests.tc};
}

inline bool UnlockingChest(int oldCount, int newCount, int target) {
  return oldCount < target && newCount >= target;
}

enum class LeaderboardRefreshReason {
  Retry,
  FirstScore,
  EventUpdate,
  EventEnded,
  LoadResult,
  PostResult,
  LeaderboardUnlocked,
  ResultDisplayed,
  Debug,
  ServiceError,
  ServerMaintenance,
};

LeaderboardRefreshReason GetRefreshReasonFromServiceUpdateReason(contracts::ServiceUpdateReason reason);

// Two states wait for one reason each, and drop the others.
bool IsDropped(LeaderboardRefreshReason reason, LeaderboardState state);

class LeaderboardRetries {
 public:
  // To be told of every state. How long until it is refreshed unasked, if ever.
  std::optional<Seconds> DelayAfter(const LeaderboardInfo& info, DateTime now);

 private:
  int failures_ = 0;
};

}  // namespace lorvane::screens
