// Keeps a label naming the level that is being played, or the one that was just completed.
#pragma once

#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace lorvane::inline engine {
class Label;
}

namespace lorvane::contracts {
class ILevelCompleteStream;
class ILevelDataLoadedStream;
}  // namespace lorvane::contracts

namespace lorvane::data {
class LevelData;
class UserData;
}  // namespace lorvane::data

namespace lorvane::presentation {

struct LevelNameLabelOptions {
  // May name {WorldName}, {ChapterName} and {LevelName}. "Level/Name" is the number alone.
  LocalizedString localizedString = Text("Level/FullName");
  LocalizedString expertModeLocalizedString = Text("Level/Expert");
  // Empty leaves the label as it is on a daily puzzle.
  LocalizedString dailyPuzzleLocalizedString = Text("Level/Daily");
  bool atComplete = false;
  // Without it, an expert level is named by `localizedString`, with its expert number.
  bool expertLabel = true;
};

// Levels are not replayed: it must be on stage, active or not, before the one that it is to name.
class LevelNameLabelBehaviour final : public Component {
 public:
  explicit LevelNameLabelBehaviour(Ref<Label> label, LevelNameLabelOptions options = {});

  // Follows these in place of what it was injected with.
  void ForceInit(const contracts::ILevelCompleteStream& levelComplete,
                 const contracts::ILevelDataLoadedStream& levelLoaded, const data::UserData& userData);

 private:
  void OnInjected() override { ForceInit(*levelComplete_, *levelLoaded_, *userData_); }
  LocalizedString NameOf(const data::LevelData& level, const data::UserData& userData);

  Inject<contracts::ILevelCompleteStream> levelComplete_{*this};
  Inject<contracts::ILevelDataLoadedStream> levelLoaded_{*this};
  Inject<data::UserData> userData_{*this};
  Ref<Label> label_;
  LevelNameLabelOptions options_;
  // `localizedString`, with the world and chapter of the latest main level.
  LocalizedString numbered_;
};

}  // namespace lorvane::presentation
