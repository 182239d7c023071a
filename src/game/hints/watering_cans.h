// Flies a watering can over a few words as the level opens. Each reveals a first letter and sows coins on
// the others.
#pragma once

#include <vector>

#include "data/level/level_data.h"
#include "engine/core/inject.h"
#include "engine/core/task.h"
#include "engine/render/geometry.h"

namespace lorvane::inline engine {
class Pictures;
class Random;
}  // namespace lorvane::inline engine
namespace lorvane::contracts {
class IWateringCanProcessInUse;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

class HintVendor;
class WateringCanExplanationPopupFlowEntity;
struct GameViewExposer;

class WateringCans final : public Injectable {
 public:
  using Words = std::vector<data::PuzzleData::Word>;

  // As many as the level allows and the player has cans for.
  Words ChooseWords(const data::LevelData& level) const;
  Task<> ShowWateringCanHints(Words words, data::LevelData level, CancellationToken token);

 private:
  Task<> WaterWord(data::PuzzleData::Word word, data::LevelData level, Seconds delay,
                   CancellationToken token);
  Vec2 CornerOfBoard(Vec2 side) const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<GameViewExposer> exposer_{*this};
  Inject<HintVendor> vendor_{*this};
  Inject<WateringCanExplanationPopupFlowEntity> explanation_{*this};
  Inject<contracts::IWateringCanProcessInUse> process_{*this};
  Inject<Pictures> pictures_{*this};
  Inject<Random> random_{*this};
};

}  // namespace lorvane::game
