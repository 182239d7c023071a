// The level being played: its puzzle, word list, saved progress and board cells.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/level/hint_data.h"
#include "data/level/level_kind.h"
#include "data/puzzle/puzzle_data.h"
#include "data/save/game_save.h"

namespace lorvane::data {

class ICorpus;

// A handle: copies are cheap and share one progress and one set of cells, which is why even a const copy can
// change them. Two handles are equal when they come from the same load.
class LevelData {
 public:
  // Without a word list no bonus word is accepted. `savedData` must fit the puzzle: see ResumeOrRestart.
  LevelData(Puzzle puzzle, std::shared_ptr<const ICorpus> corpus, GameSave savedData, Random& random);

  const ICorpus* Corpus() const;
  GameSave& SavedData() const;
  data::HintData& HintData() const;
  const data::PuzzleData& PuzzleData() const;
  const std::vector<data::PuzzleData::Word>& Words() const;
  const std::string& Id() const;
  // The rack.
  const std::string& Letters() const;
  // Whether some cell belongs to two words.
  bool HasCrossWords() const;

  LevelKindEnum LevelKind() const;
  // True for main and expert levels.
  bool IsHighestUnlockedMainLevel() const;

  // The puzzle's index in its series. All the numbers count from 0, the names from "1" and "A".
  int OverallIndex() const;
  int World() const;
  int Chapter() const;
  // The level's place in its chapter.
  int Index() const;
  int OverallChapter() const;
  bool IsLastLevelFromChapter() const;
  bool IsLastChapter() const;
  // Whether finishing this level opens a new chapter.
  bool UnlockChapter() const;
  std::string WorldName() const;
  std::string ChapterName() const;
  std::string LevelName() const;

  bool CanHaveClover() const { return true; }
  bool CanHaveBounty() const { return true; }
  int MaxWateringCan() const;
  bool CanUseWateringCanHint() const;
  int CollectedStars(float step1Threshold, float step2Threshold, float step3Threshold) const;

  // Whether the cell still pays a coin when it is revealed.
  bool IsBountyCell(CellPosition cell) const;
  // Whether the cell lies on the bounty word.
  bool IsRealBountyCell(Cell cell) const;
  bool IsIncentiveCell(CellPosition cell) const;
  // Read from the planned hints, so false for every cell while there are none.
  bool IsCellRevealed(CellPosition cell) const;
  // The first word that holds the first incentive cell.
  std::optional<data::PuzzleData::Word> GetNextIncentiveWord() const;
  // Appends the indexes of the words not yet found.
  void FillAvailableWords(std::vector<int>& wordIndexes) const;

  // These three throw std::out_of_range for a cell off the board, and put up with a view that is gone.
  Ref<IBoardCellView> GetLetterComponent(Cell cell) const;
  void SetBounty(Cell cell) const;
  void SetIncentive(Cell cell, IncentiveTheme theme) const;

  // Appends untouched words that cross none in the list, and says whether the list has any.
  bool FindWordForWateringCanHint(std::vector<data::PuzzleData::Word>& words, Random& random) const;
  // Spreads up to that many incentive cells over the words not yet found.
  void AddIncentives(int incentiveCount, Random& random) const;
  // Plans the hints, then reveals the initial preview.
  void SetupLevel(int initialPreviewPercent, Random& random) const;
  // Reveals one letter in each of that share of the words. Needs the views, for their incentive marks.
  void RevealInitialPreview(int initialPreviewPercent, Random& random) const;

  bool operator==(const LevelData&) const = default;

 private:
  struct State;

  int WordCount() const;
  bool IsCrossing(Cell cell) const;
  bool IsUntouched(const data::PuzzleData::Word& word) const;
  void PlaceIncentiveOn(const data::PuzzleData::Word& word, Random& random) const;
  void PreviewOneLetterOf(int wordIndex, Random& random) const;

  std::shared_ptr<State> state_;
};

}  // namespace lorvane::data
