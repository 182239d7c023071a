/*
 * Keeps one puzzle's progress as lists of cells and words and updates them as play goes on.
 * SetupHints plans hints, RevealLetter takes one off the plan and marks its cell as discovered,
 * and DiscoverWord records the words found. AddOnce guards the lists of words and of single cells,
 * so repeating such a call changes nothing. When a puzzle is opened, ResumeOrRestart hands the
 * stored progress back or replaces it, with Fits comparing its contents to the puzzle.
 */
#include "data/save/game_save.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "data/puzzle/puzzle_data.h"
#include "engine/core/log.h"

namespace lorvane::data {
namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (!Holds(list, item)) list.push_back(item);
}

void RemoveOnCell(std::vector<Hint>& hints, CellPosition cell) {
  std::erase_if(hints, [&](const Hint& hint) { return hint.Cell == cell; });
}

template <class T, class ToText>
std::string Join(const std::vector<T>& items, ToText toText) {
  std::vector<std::string> texts;
  for (const T& item : items) texts.push_back(fmt::to_string(std::invoke(toText, item)));
  return fmt::to_string(fmt::join(texts, ","));
}

// Names follows the order of the enum, whose values index it from 0, so a new slot needs its name
// in the same place. A value outside the enum makes at() throw.
std::string_view NameOf(GameSaveType type) {
  constexpr std::array Names{"HighestUnlockedMainLevel", "DailyLevelSave", "ExpertMainLevel"};
  return Names.at(static_cast<std::size_t>(type));
}

}  // namespace

GameSave::GameSave(GameSaveType type, DateTime puzzleDate, std::uint64_t puzzleHash)
    : GameSave(type, puzzleDate, puzzleHash, {}) {}

GameSave::GameSave(GameSaveType type, DateTime puzzleDate, std::uint64_t puzzleHash, Progress progress)
    : SaveType(type), PuzzleHash(puzzleHash), PuzzleDate(puzzleDate), progress_(std::move(progress)) {}

bool GameSave::IsWordDiscovered(int wordIndex) const {
  return Holds(DiscoveredWords(), static_cast<std::uint8_t>(wordIndex));
}

bool GameSave::HasPreview(CellPosition cell) const {
  return std::ranges::find(Previews(), cell, &Hint::Cell) != Previews().end();
}

int GameSave::GetHintIndexForLetter(CellPosition cell) const {
  const auto found = std::ranges::find(Hints(), cell, &Hint::Cell);
  return found == Hints().end() ? -1 : static_cast<int>(found - Hints().begin());
}

// The thresholds are shares in ascending order, and reaching one exactly earns its star. With
// 0.25, 0.5 and 0.75, collecting 5 of 10 gives 0.5, which is not below the second but is below the
// third: 2 stars.
int StarsFor(std::uint32_t collected, int totalIncentives, float step1Threshold, float step2Threshold,
             float step3Threshold) {
  if (totalIncentives == 0) return 3;
  const float ratio = static_cast<float>(collected) / static_cast<float>(totalIncentives);
  if (ratio < step1Threshold) return 0;
  if (ratio < step2Threshold) return 1;
  return ratio < step3Threshold ? 2 : 3;
}

int GameSave::CollectedStars(int totalIncentives, float step1Threshold, float step2Threshold,
                             float step3Threshold) const {
  return StarsFor(CollectedIncentivesCount(), totalIncentives, step1Threshold, step2Threshold,
                  step3Threshold);
}

// With 6 words in the puzzle, a word index of 6 already fails. A cell must lie on some word, and a
// hint's cell is checked apart from the word it names.
bool GameSave::Fits(const PuzzleData& puzzle) const {
  using std::ranges::all_of;
  const auto isWord = [&](std::uint8_t index) { return index < puzzle.codedWords.size(); };
  const auto isCell = [&](CellPosition cell) {
    return std::ranges::any_of(puzzle.codedWords,
                               [&](const auto& word) { return word.Contains(cell.ToVector2Int()); });
  };
  const auto isHint = [&](const Hint& hint) { return isWord(hint.WordIndex) && isCell(hint.Cell); };
  const auto isSpelled = [&](CodedWord word) { return word.IsSpelledIn(puzzle.language); };
  return all_of(Hints(), isHint) && all_of(Previews(), isHint) && all_of(DiscoveredWords(), isWord) &&
         all_of(DiscoveredBonusWords(), isSpelled) && all_of(BountyCells(), isCell) &&
         all_of(IncentiveCells(), isCell) && all_of(DiscoveredCells(), isCell);
}

void GameSave::SetupHints(const CellsByWord& cellsToFind) {
  for (const auto& [wordIndex, cells] : cellsToFind) {
    for (const Cell cell : cells) {
      if (GetHintIndexForLetter(cell) >= 0) continue;
      // New hints go to the front and are given from the back, so they come up in the order listed
      // here: cells A, B, C are stored as C, B, A, and A is given first.
      progress_.Hints.insert(progress_.Hints.begin(),
                             Hint{.WordIndex = static_cast<std::uint8_t>(wordIndex), .Cell = cell});
    }
  }
}

bool GameSave::RevealLetter(CellPosition cell, bool byHint) {
  const auto planned = std::ranges::find(Hints(), cell, &Hint::Cell);
  if (Holds(DiscoveredCells(), cell) || planned == Hints().end()) return false;
  // The hint is copied before RemoveHint erases it, which invalidates planned.
  if (byHint) progress_.Previews.push_back(*planned);
  RemoveHint(cell);
  std::erase(progress_.BountyCells, cell);
  return true;
}

// Drops every hint on the cell and marks it as discovered even if none was planned, so a later
// RevealLetter there returns false.
void GameSave::RemoveHint(CellPosition cell) {
  RemoveOnCell(progress_.Hints, cell);
  AddOnce(progress_.DiscoveredCells, cell);
}

void GameSave::RemovePreview(CellPosition cell) { RemoveOnCell(progress_.Previews, cell); }

void GameSave::DiscoverWord(int wordIndex) {
  AddOnce(progress_.DiscoveredWords, static_cast<std::uint8_t>(wordIndex));
}

void GameSave::DiscoverBonusWord(CodedWord word) { AddOnce(progress_.DiscoveredBonusWords, word); }

void GameSave::AddBounty(CellPosition cell) { AddOnce(progress_.BountyCells, cell); }

void GameSave::AddIncentiveCell(CellPosition cell) { AddOnce(progress_.IncentiveCells, cell); }

void GameSave::ClearIncentiveCells() { progress_.IncentiveCells.clear(); }

void GameSave::CollectIncentive() { ++progress_.CollectedIncentivesCount; }

std::string GameSave::ToString() const {
  return fmt::format("GameSave SaveType: {}, {}", NameOf(SaveType),
                     DescribeContents(Join(DiscoveredBonusWords(), &CodedWord::Word)));
}

// GetWord throws on a letter code past the alphabet, so this overload needs bonus words that
// IsSpelledIn accepts for the locale's language.
std::string GameSave::ToString(std::string_view locale) const {
  const auto spell = [&](CodedWord word) { return word.GetWord(locale); };
  return fmt::format("GameSave SaveType: {},  {}", NameOf(SaveType),
                     DescribeContents(Join(DiscoveredBonusWords(), spell)));
}

std::string GameSave::DescribeContents(const std::string& bonusWords) const {
  return fmt::format(
      "Version: {}, PuzzleHash: {}, hints: {}, previews: {}, discoveredWords: {}, discoveredBonusWords: {}, "
      "bountyCells: {}, incentiveCells: {}, discoveredCells: {}",
      static_cast<std::uint32_t>(Version), PuzzleHash, Join(Hints(), &Hint::ToString),
      Join(Previews(), &Hint::ToString), Join(DiscoveredWords(), std::identity{}), bonusWords,
      Join(BountyCells(), &CellPosition::ToString), Join(IncentiveCells(), &CellPosition::ToString),
      Join(DiscoveredCells(), &CellPosition::ToString));
}

// The order of the tests matters: Fits means something only for the same puzzle, and the words are
// counted only once they are known to exist. The fresh save takes the hash of the puzzle being
// opened, not the stored one.
GameSave ResumeOrRestart(GameSave saved, const PuzzleData& puzzle) {
  GameSave fresh(saved.SaveType, saved.PuzzleDate, puzzle.hash);
  if (saved.PuzzleHash != puzzle.hash) return fresh;
  if (!saved.Fits(puzzle)) {
    // Logged without a locale, which prints bonus words as plain numbers; spelling out a damaged
    // one would throw.
    log::Error("The saved progress does not fit puzzle {}: {}", puzzle.hash, saved.ToString());
    return fresh;
  }
  // DiscoverWord adds an index once, so the list's size stands for the number of words found.
  if (saved.DiscoveredWords().size() >= puzzle.codedWords.size()) {
    log::Error("Already solved puzzle {} {}", puzzle.hash, LanguageName(puzzle.language));
    return fresh;
  }
  return saved;
}

}  // namespace lorvane::data
