// The progress of one puzzle while it is being played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/cell_position.h"
#include "data/words/coded_word.h"
#include "engine/core/date_time.h"

namespace lorvane::data {

struct PuzzleData;

// 0 to 3, by the share of the incentives that was collected. Nothing to collect gives 3.
int StarsFor(std::uint32_t collected, int totalIncentives, float step1Threshold, float step2Threshold,
             float step3Threshold);

// The profile slot of a save: there is one for each kind of level.
enum class GameSaveType : std::int32_t { HighestUnlockedMainLevel, DailyLevelSave, ExpertMainLevel };

enum class GameSaveVersions : std::uint32_t {
  OriginalVersion = 1,
  VersionWithLadybugs = 2,
  VersionWithIncentives = 3,
  VersionWithIncentivesAndDailyPuzzleStars = 4,
  CurrentVersion = VersionWithIncentivesAndDailyPuzzleStars,
};

class GameSave {
 public:
  // What changes only through the operations below.
  struct Progress {
    std::vector<Hint> Hints;
    std::vector<Hint> Previews;
    std::vector<std::uint8_t> DiscoveredWords;
    CodedWordList DiscoveredBonusWords;
    std::vector<CellPosition> BountyCells;
    std::vector<CellPosition> IncentiveCells;
    std::vector<CellPosition> DiscoveredCells;
    std::uint32_t CollectedIncentivesCount = 0;

    bool operator==(const Progress&) const = default;
  };

  GameSave(GameSaveType type, DateTime puzzleDate, std::uint64_t puzzleHash);
  GameSave(GameSaveType type, DateTime puzzleDate, std::uint64_t puzzleHash, Progress progress);

  // The planned hints: the last one is given first.
  const std::vector<Hint>& Hints() const { return progress_.Hints; }
  // The cells revealed by hints, until their word is found.
  const std::vector<Hint>& Previews() const { return progress_.Previews; }
  const std::vector<std::uint8_t>& DiscoveredWords() const { return progress_.DiscoveredWords; }
  const CodedWordList& DiscoveredBonusWords() const { return progress_.DiscoveredBonusWords; }
  const std::vector<CellPosition>& BountyCells() const { return progress_.BountyCells; }
  const std::vector<CellPosition>& IncentiveCells() const { return progress_.IncentiveCells; }
  const std::vector<CellPosition>& DiscoveredCells() const { return progress_.DiscoveredCells; }
  std::uint32_t CollectedIncentivesCount() const { return progress_.CollectedIncentivesCount; }

  bool IsWordDiscovered(int wordIndex) const;
  bool HasPreview(CellPosition cell) const;
  // The place in Hints() of the first hint on the cell, or -1.
  int GetHintIndexForLetter(CellPosition cell) const;
  // 0 to 3, by the share of the incentives that was collected.
  int CollectedStars(int totalIncentives, float step1Threshold, float step2Threshold,
                     float step3Threshold) const;
  // Whether every word and cell named here exists in the puzzle.
  bool Fits(const PuzzleData& puzzle) const;

  // Plans a hint for each cell that has none. A shared cell goes with the first word that lists it.
  void SetupHints(const CellsByWord& cellsToFind);
  // False, with no change, unless the cell is still hidden and has a planned hint.
  bool RevealLetter(CellPosition cell, bool byHint);
  // The cell counts as discovered from then on.
  void RemoveHint(CellPosition cell);
  void RemovePreview(CellPosition cell);
  void DiscoverWord(int wordIndex);
  void DiscoverBonusWord(CodedWord word);
  void AddBounty(CellPosition cell);
  void AddIncentiveCell(CellPosition cell);
  void ClearIncentiveCells();
  void CollectIncentive();

  // For logs. Given a locale, the bonus words are spelled out.
  std::string ToString() const;
  std::string ToString(std::string_view locale) const;

  bool operator==(const GameSave&) const = default;

  GameSaveType SaveType;
  GameSaveVersions Version = GameSaveVersions::CurrentVersion;
  // 0 in a save made without a puzzle.
  std::uint64_t PuzzleHash;
  DateTime PuzzleDate;
  std::uint32_t WateringCanUsed = 0;
  bool UsedRewardedHint = false;
  // Never stored.
  bool PresentingRewardedHint = false;

 private:
  std::string DescribeContents(const std::string& bonusWords) const;

  Progress progress_;
};

// The progress with which to open a puzzle: `saved` when play can go on from it, and a fresh one of the same
// slot and date when it belongs to another puzzle, is damaged or is already solved.
GameSave ResumeOrRestart(GameSave saved, const PuzzleData& puzzle);

}  // namespace lorvane::data
