// Shows on the board what the player finds, and ends the level once the last word has come to rest.
#pragma once

#include "data/level/found_word_data.h"
#include "foundation/abstract_controller.h"
#include "game/board/reveal_scheduler.h"
#include "game/hints/used_hint_stream.h"

namespace lorvane::contracts {
class ILevelCompleteLauncherStream;
class IWordWritingStream;
}  // namespace lorvane::contracts
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

class CellRewards;
class GameViewEntity;
class PlayRewardAnimationStream;
struct CurrentLevel;
struct GameViewExposer;

// Its own methods are all private: it is driven by streams and by the frame loop.
class GameboardController final : public AbstractController<GameboardController> {
 private:
  void InitializeController() override;

  void SetUpLevel(const data::LevelData& level);
  void OnWord(const data::LevelData& level, const data::FoundWordData& word);
  // Changes states and pays at once, but leaves the showing to scheduler_.
  void RevealWord(const data::LevelData& level, const data::FoundWordData& word);
  void ShowAlreadyFound(const data::LevelData& level, const data::PuzzleData::Word& word);
  void RevealHintLetter(const data::LevelData& level, data::Cell cell, UsedHintReason reason);
  // Does nothing unless exactly one word is left, so it can be called after any result.
  void HighlightLastWord(const data::LevelData& level);
  void MuteHeaderWhileTracing(bool isTracing);
  void OnAnimationsJustOver(const data::LevelData& level);
  Task<> CompleteLevel(data::LevelData level);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<GameViewExposer> exposer_{*this};
  Inject<GameViewEntity> view_{*this};
  Inject<CellRewards> rewards_{*this};
  Inject<IUsedHintStream> usedHintStream_{*this};
  Inject<PlayRewardAnimationStream> playRewardAnimationStream_{*this};
  Inject<contracts::ILevelCompleteLauncherStream> levelCompleteLauncherStream_{*this};
  Inject<contracts::IWordWritingStream> wordWritingStream_{*this};
  Inject<Random> random_{*this};

  // Filled by RevealWord. Hints do not pass through it.
  RevealScheduler scheduler_;
  // Set as CompleteLevel starts and cleared by SetUpLevel.
  bool levelEnded_ = false;
  // True while this controller itself keeps the header off. It tells the end of a trace whether
  // there is anything to switch back on.
  bool headerMuted_ = false;
};

}  // namespace lorvane::game
