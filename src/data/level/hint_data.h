// Which cells of the board are still hidden, by letter, by word and by cell.
#pragma once

#include <string>
#include <vector>

#include "data/level/board_letter_data.h"
#include "data/puzzle/cell.h"
#include "data/puzzle/puzzle_data.h"

namespace lorvane::data {

class GameSave;

struct HintData {
  // The words enter the maps in the order in which hints will fill them: shuffled when the level is new,
  // and the bounty word last. The hidden cells of the bounty word are marked in `save`.
  HintData(const PuzzleData& puzzle, GameSave& save, Random& random);

  // For each letter, the hidden cells that show it.
  OrderedMap<std::string, std::vector<Cell>> BoardLettersToFind;
  // Every cell of every word, in letter order.
  CellsByWord WordsBoardLetters;
  // For each word not yet found, its hidden cells: at least one.
  CellsByWord WordsToFindBoardLetters;
  OrderedMap<Cell, BoardLetterData> GameboardLettersData;

 private:
  void AddWord(const PuzzleData& puzzle, int wordIndex, GameSave& save);
};

}  // namespace lorvane::data
