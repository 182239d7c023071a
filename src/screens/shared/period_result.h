// How a finished period went: the medal, the place among how many, and what it pays.
#pragma once

#include <string_view>
#include <vector>

#include "contracts/tournament/leaderboard_state.h"
#include "presentation/kit/kit.h"

namespace lorvane::inline engine {
class Localization;
}

namespace lorvane::contracts {
struct DebugSettings;
}

namespace lorvane::screens {

struct PeriodResultExposer {
  void SetResult(const contracts::LeaderboardResultInfo& result, const Localization& localization,
                 const contracts::DebugSettings& debug) const;

  // The last is for every rank that has none of its own.
  std::vector<Ref<SceneObject>> Medals;
  // Holds them all.
  Ref<SceneObject> medal;
  Ref<Label> playerPosition;
  Ref<Label> LeaderboardPositionLabel;
  Ref<Label> playersCount;
  Ref<SceneObject> winContent;
  Ref<SceneObject> loseContent;
  Ref<SceneObject> coinsRect;
  Ref<Label> coinAmount;
  Ref<SceneObject> trophiesRect;
  Ref<Label> trophyAmount;
};

// `entrantsIcon` stands by the size of the group, and `trophyPicture` by the reward that comes with the
// coins.
PeriodResultExposer AddPeriodResult(const presentation::Box& body, std::string_view entrantsIcon,
                                    std::string_view trophyPicture);

}  // namespace lorvane::screens
