// What may have to be shown between the opening of a level and the first trace, in order of priority.
#pragma once

#include <optional>

#include "data/level/level_data.h"
#include "engine/core/inject.h"
#include "engine/core/task.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {
class CollectiblesController;
}

namespace lorvane::screens {
class LeaderboardEntryPoints;
class TeamEntrances;
}  // namespace lorvane::screens

namespace lorvane::economy {
class OpeningOffers;
}

namespace lorvane::modes {
class DailyBonusPopupFlowEntity;
}

namespace lorvane::game {

class WateringCans;
struct GameViewExposer;

class OpeningChecks final : public Injectable {
 public:
  // Starts the first thing that is due, if there is one. Each changes what made it due, so the next call
  // moves on.
  std::optional<Task<>> StartNext(const data::LevelData& level, CancellationToken token);

  Task<> DailyPuzzleTuto(data::LevelData level);

 private:
  Task<> BountyTuto(data::LevelData level);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<GameViewExposer> exposer_{*this};
  Inject<modes::DailyBonusPopupFlowEntity> dailyBonus_{*this};
  Inject<collections::CollectiblesController> collectibles_{*this};
  Inject<screens::LeaderboardEntryPoints> tournament_{*this};
  Inject<screens::TeamEntrances> teams_{*this};
  Inject<economy::OpeningOffers> offers_{*this};
  Inject<WateringCans> wateringCans_{*this};
};

}  // namespace lorvane::game
