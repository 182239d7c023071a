// Keeps track of which cells are still hidden, and reveals them for hints. Paying is the caller's business.
#pragma once

#include <vector>

#include "data/level/found_word_data.h"
#include "data/level/level_data.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::inline engine {
class Random;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class IFoundWordStream;
}

namespace lorvane::game {

enum class HintType { Random, Letter, WateringCan };

struct HintRequestData {
  static HintRequestData Random() { return {}; }
  static HintRequestData Letter(data::Cell cell) { return {game::HintType::Letter, cell}; }
  static HintRequestData WateringCan(const data::PuzzleData::Word& word) {
    return {game::HintType::WateringCan, word.Position(), word};
  }

  game::HintType HintType = game::HintType::Random;
  data::Cell LetterPosition{-1};
  data::PuzzleData::Word Word;
};

// The letters given with a new level; those of a resumed one; and a hint just used.
enum class UsedHintReason { Preview, Setup, UseHint };

struct UsedHintData {
  UsedHintReason Reason{};
  bool IsDailyPuzzle = false;
  std::vector<data::Cell> RevealedCellsPositions;
  bool HasFoundLastWord = false;
};

// A word that a reveal completes goes into the found-word stream before the reveal is reported here.
class IUsedHintStream : public IStream<UsedHintData> {
 public:
  // Plans the hints of a new level.
  virtual void SetupHints(const data::LevelData& level, int initialPreviewPercent) = 0;
  // False when nothing was revealed.
  virtual bool UseHints(const data::LevelData& level, const HintRequestData& request) = 0;
  // For a word that has just been recorded as found.
  virtual void UpdateHints(const data::LevelData& level, const data::FoundWordData& foundWord) = 0;
};

class UsedHintStream final : public SubjectStream<IUsedHintStream> {
 public:
  void SetupHints(const data::LevelData& level, int initialPreviewPercent) override;
  bool UseHints(const data::LevelData& level, const HintRequestData& request) override;
  void UpdateHints(const data::LevelData& level, const data::FoundWordData& foundWord) override;

 private:
  bool RevealByHint(const data::LevelData& level, data::Cell cell);
  void CompleteWords(const data::LevelData& level, const std::vector<int>& wordIndexes);

  Inject<contracts::IFoundWordStream> foundWordStream_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<engine::Random> random_{*this};
};

}  // namespace lorvane::game
