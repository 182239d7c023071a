// Credits the cups of a result, and opens the chests that they reach.
#pragma once

#include <string>
#include <vector>

#include "collections/avatars/avatar_configuration.h"
#include "contracts/tournament/leaderboard_state.h"
#include "engine/core/inject.h"

namespace lorvane::inline engine {
class Localization;
}

namespace lorvane::contracts {
class ICollectionUnitGivenStream;
}

namespace lorvane::collections {
class AvatarController;
}

namespace lorvane::screens {

class LeaderBoardCupController;

// What one unlocked chest gave. Levels 0 to 2 are the special chests, and TrophyChestLevel, 3, is
// the trophy chest.
struct OpenedChest {
  std::vector<collections::AvatarReward> Rewards;
  int Level = 0;
};

// Keeps no state of its own. AddCups is const, yet it changes the cup total and unlocks avatars
// through the injected controllers, so it is to be called once for each result.
class LeaderboardChests final : public Injectable {
 public:
  // The lowest level first.
  std::vector<OpenedChest> AddCups(int cups, int seasonId,
                                   const contracts::LeaderboardChestsConfig& chestsConfig) const;

 private:
  void ReportToAnalytics(const OpenedChest& chest) const;
  // Lower case with hyphens for spaces; may be empty.
  std::string GetCategoryId(const collections::Avatar& avatar) const;

  Inject<LeaderBoardCupController> cups_{*this};
  Inject<collections::AvatarController> avatars_{*this};
  Inject<collections::AvatarConfiguration> configuration_{*this};
  Inject<contracts::ICollectionUnitGivenStream> unitsGiven_{*this};
  Inject<Localization> localization_{*this};
};

}  // namespace lorvane::screens
