/*
 * Sorts the cells of a puzzle into hidden and open ones, going by the saved progress. The
 * constructor settles the order of the words, then adds them one at a time, so that this order
 * carries over into the maps. Each letter is put to one test, whose answer decides which maps take
 * its cell.
 */
#include "data/level/hint_data.h"

#include "data/save/game_save.h"
#include "engine/core/random.h"
#include "engine/text/utf8.h"
#include "foundation/utilities/lists.h"

namespace lorvane::data {
namespace {

std::vector<int> HintOrder(const PuzzleData& puzzle, const GameSave& save, Random& random) {
  std::vector<int> order;
  std::vector<int> bountyWords;
  for (int index = 0; const auto& word : puzzle.codedWords) {
    (word.isBounty ? bountyWords : order).push_back(index++);
  }
  // Saved hints mean a level under way, whose words stay in the puzzle's order; only a level
  // without hints is shuffled.
  if (save.Hints().empty()) Shuffle(order, random);
  order.insert(order.end(), bountyWords.begin(), bountyWords.end());
  return order;
}

bool IsHidden(const GameSave& save, int wordIndex, Cell cell) {
  if (save.IsWordDiscovered(wordIndex) || save.HasPreview(cell)) return false;
  // While no hints are planned the cell is hidden; afterwards, a cell without a place in the plan
  // counts as open.
  return save.Hints().empty() || save.GetHintIndexForLetter(cell) >= 0;
}

}  // namespace

HintData::HintData(const PuzzleData& puzzle, GameSave& save, Random& random) {
  for (const int wordIndex : HintOrder(puzzle, save, random)) AddWord(puzzle, wordIndex, save);
}

void HintData::AddWord(const PuzzleData& puzzle, int wordIndex, GameSave& save) {
  const PuzzleData::Word& word = puzzle.codedWords[wordIndex];
  std::vector<Cell>& cells = WordsBoardLetters[wordIndex];
  for (const std::string& letter : utf8::Letters(word.CodedWord().GetWord(puzzle.language))) {
    // The number of cells added so far is the index of this letter.
    const Cell cell = word.CellAt(static_cast<int>(cells.size()));
    cells.push_back(cell);

    // A crossing keeps the state that its first word gave it.
    const bool isNewCell = !GameboardLettersData.Contains(cell);
    const bool isHidden = IsHidden(save, wordIndex, cell);
    if (isNewCell) {
      GameboardLettersData[cell] = {
          .LetterRevealed = !isHidden, .LetterPosition = cell, .LetterString = letter};
    }
    if (!isHidden) continue;

    if (word.isBounty) save.AddBounty(cell);
    WordsToFindBoardLetters[wordIndex].push_back(cell);
    std::vector<Cell>& cellsOfLetter = BoardLettersToFind[letter];
    // Lists a crossing once under its letter, however many words hide it.
    if (isNewCell) cellsOfLetter.push_back(cell);
  }
}

}  // namespace lorvane::data
