// Stands between the rack and the rest of the game: has each trace judged, shuffles, and leads a new player
// through the first words.
#pragma once

#include "data/level/found_word_data.h"
#include "data/level/level_data.h"
#include "foundation/abstract_controller.h"
#include "game/rack/rack_selection.h"

namespace lorvane::contracts {
class WordWritingStream;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

class GameViewEntity;
class IUsedHintStream;
struct CurrentLevel;
struct GameViewExposer;

class PotLetterController final : public AbstractController<PotLetterController> {
 private:
  void InitializeController() override;

  void PrepareRack(const data::LevelData& level);
  void OnSelection(const RackSelectionEvent& event);
  void OnTraceEnded(const RackSelectionEvent& trace);
  data::FoundWordData Judge(const data::LevelData& level, const std::string& traced);
  void Shuffle();

  void StartTutorial(int tutoStep);
  void ShowTutorialWord(const data::LevelData& level, Seconds fadeDelay);
  void AdvanceTutorial(const data::LevelData& level, const data::FoundWordData& word);
  void EndTutorial();
  Task<> HoldInputWhileTheWordAppears();
  Task<> EndDailyTutorial();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<GameViewEntity> view_{*this};
  Inject<GameViewExposer> exposer_{*this};
  Inject<IUsedHintStream> usedHints_{*this};
  Inject<contracts::WordWritingStream> wordWritingStream_{*this};

  bool tutoEnabled_ = false;
  // The index of the word asked for on a level of the step-by-step tutorial.
  int tutoStep_ = 0;
};

}  // namespace lorvane::game
