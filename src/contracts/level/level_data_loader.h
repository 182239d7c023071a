// Takes a puzzle and builds the level, which then arrives on ILevelDataLoadedStream.
#pragma once

#include <memory>

#include "data/level/level_data.h"

namespace lorvane::inline foundation {
class IRemoteConfig;
}

namespace lorvane::contracts {

class ILevelDataLoader {
 public:
  virtual ~ILevelDataLoader() = default;

  // `gameSave` may be that of another puzzle, or damaged: it goes through data::ResumeOrRestart.
  virtual void SetLevel(std::shared_ptr<const data::ICorpus> corpus, data::Puzzle puzzle,
                        data::GameSave gameSave) = 0;
  // Places the running event's incentive cells on a main or expert level.
  virtual void DrawClovers(const data::LevelData& level, const IRemoteConfig& config) = 0;
};

}  // namespace lorvane::contracts
