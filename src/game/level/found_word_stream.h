// Writes each word into the saved progress and, with the last one, unlocks what comes next. Only then do
// its listeners hear of it.
#pragma once

#include <cstdint>

#include "contracts/level/level_streams.h"
#include "engine/core/task_scope.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::inline foundation {
struct LocalConfigurationScriptable;
}
namespace lorvane::data {
class UserData;
struct LevelDesignData;
}  // namespace lorvane::data
namespace lorvane::contracts {
struct DebugSettings;
}
namespace lorvane::backend {
class ITeamService;
}

namespace lorvane::game {

class IUsedHintStream;
struct CurrentLevel;

class FoundWordStream final : public SubjectStream<contracts::IFoundWordStream> {
 public:
  // Words that this one completes by crossing them are applied and delivered first, from inside the call.
  void OnNext(const data::FoundWordData& word) override;

 private:
  void RecordPuzzleWord(const data::LevelData& level, const data::FoundWordData& word);
  void RecordBonusWord(const data::LevelData& level, data::CodedWord word);
  void SaveLastWordState(const data::LevelData& level);
  void UnlockAfterMainLevel(const data::LevelData& level);

  Inject<CurrentLevel> current_{*this};
  Inject<IUsedHintStream> usedHintStream_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<data::LevelDesignData> levelDesign_{*this};
  Inject<LocalConfigurationScriptable> localConfiguration_{*this};
  Inject<contracts::DebugSettings> debugSettings_{*this};
  Inject<contracts::IExpertModeUnlockedStream> expertModeUnlockedStream_{*this};
  Inject<backend::ITeamService> teamService_{*this};
  Inject<TaskScope> tasks_{*this};
};

class ILastFoundWordStream : public IStream<data::FoundWordData> {};

// The word that ends each level, heard from the moment the stream is made. Nothing listens to it yet.
class LastFoundWordStream final : public AbstractHotStream<ILastFoundWordStream> {
 private:
  Observable<data::FoundWordData> Describe() override {
    return foundWords_->Where([](const data::FoundWordData& word) { return word.IsLast(); });
  }

  Inject<contracts::IFoundWordStream> foundWords_{*this};
};

}  // namespace lorvane::game
