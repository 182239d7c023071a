// Turns a puzzle into the level being played, builds its board, and announces it.
#pragma once

#include "contracts/level/level_data_loader.h"
#include "contracts/level/level_streams.h"

namespace lorvane::inline engine {
class Random;
}
namespace lorvane::hud {
class CommonInjectables;
class WordGameEventUserData;
}  // namespace lorvane::hud

namespace lorvane::game {

class BoardView;
struct CurrentLevel;

// One object has two faces: loaders hand in a puzzle through ILevelDataLoader, and listeners hear
// of the level through ILevelDataLoadedStream.
class LevelDataLoadedStream final : public SubjectStream<contracts::ILevelDataLoadedStream>,
                                    public contracts::ILevelDataLoader {
 public:
  // Puzzle and save are taken by value, because both are moved into the new level.
  void SetLevel(std::shared_ptr<const data::ICorpus> corpus, data::Puzzle puzzle,
                data::GameSave gameSave) override;
  // Leaves the level as it is when it is daily, when it can't have a clover, or when no event is
  // registered.
  void DrawClovers(const data::LevelData& level, const IRemoteConfig& config) override;

 private:
  Inject<hud::CommonInjectables> common_{*this};
  Inject<hud::WordGameEventUserData> eventRecord_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<BoardView> board_{*this};
  Inject<Random> random_{*this};
};

}  // namespace lorvane::game
