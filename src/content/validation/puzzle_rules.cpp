/*
 * Checks a puzzle against its layout rules and gathers messages without stopping at the first
 * fault. LayOut maps each covered cell to its letter and the words over it, which the box and
 * crossing checks then read. The map points into the puzzle's own words, so the puzzle must stay
 * alive and unchanged meanwhile. CheckPuzzle then picks the column rules or the grid rules by
 * whether any cell is shared.
 */
#include "content/validation/puzzle_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "content/puzzles/difficulty.h"
#include "engine/text/utf8.h"

namespace lorvane::content {
namespace {

using data::PuzzleData;
using Position = std::pair<int, int>;

constexpr int MaxBoardSide = 10;
// The game tries every way to cut the words into columns while the level loads.
constexpr std::size_t MaxColumnWords = 14;

struct Square {
  char32_t Letter = 0;
  std::vector<const PuzzleData::Word*> Words;
};
using Board = std::map<Position, Square>;

Board LayOut(const PuzzleData& puzzle, Faults& faults) {
  Board board;
  for (const auto& word : puzzle.codedWords) {
    // Decoded first because a cell holds one code point, which can take several bytes in UTF-8.
    const auto letters = utf8::Decode(word.word);
    word.ForEach([&](int i, data::Cell cell) {
      const auto letter = letters[static_cast<std::size_t>(i)];
      // The first word to reach a cell sets its letter, and later ones are compared with it. With
      // CAT across from (0, 0) and ARM down from (1, 0), cell (1, 0) holds A and lists both words.
      auto& square = board.try_emplace({cell.x, cell.y}, letter).first->second;
      if (square.Letter != letter)
        faults.push_back(fmt::format("{} clashes with a crossing word", word.word));
      square.Words.push_back(&word);
    });
  }
  return board;
}

void CheckWords(const PuzzleData& puzzle, Faults& faults) {
  std::set<std::string> seen;
  for (const auto& word : puzzle.codedWords) {
    const auto packed = data::CodedWord::TryPack(word.word, puzzle.language);
    // The order matters: the packed word is unpacked only once it has compared equal to the stored
    // one.
    if (packed != word.CodedWord() || packed->GetWord(puzzle.language) != word.word) {
      faults.push_back(fmt::format("{} does not match its coded word", word.word));
    }
    if (std::cmp_less(word.Length(), MinWordLength))
      faults.push_back(fmt::format("{} is too short", word.word));
    if (!seen.insert(word.word).second) faults.push_back(fmt::format("{} is there twice", word.word));
  }
  if (PuzzleData::RackOf(puzzle.codedWords).size() > MaxRackSize)
    faults.emplace_back("the rack is too large");
  if (std::ranges::count_if(puzzle.codedWords, &PuzzleData::Word::isBounty) > 1) {
    faults.emplace_back("there are several bounty words");
  }
}

void CheckBox(const PuzzleData& puzzle, const Board& board, Faults& faults) {
  std::set<int> columns;
  std::set<int> rows;
  for (const auto& [position, square] : board) {
    columns.insert(position.first);
    rows.insert(position.second);
  }
  // Only the outermost lines count, so an empty one between them passes, such as the gap above a
  // bounty word. A width of 5 needs letters in columns 0 and 4. Neither set may be empty, which
  // CheckPuzzle ensures by returning early.
  const auto spans = [](const std::set<int>& lines, int size) {
    return *lines.begin() == 0 && *lines.rbegin() == size - 1;
  };
  if (!spans(columns, puzzle.width) || !spans(rows, puzzle.height)) {
    faults.emplace_back("the box does not fit the words exactly");
  }
  if (std::max(puzzle.width, puzzle.height) > MaxBoardSide) faults.emplace_back("the board is too large");
}

void CheckColumns(const PuzzleData& puzzle, Faults& faults) {
  const auto& words = puzzle.codedWords;
  if (words.size() > MaxColumnWords) faults.emplace_back("there are too many words for columns");
  bool isInOrder =
      std::ranges::is_sorted(words, {}, [](const auto& w) { return std::pair(w.Length(), w.word); });
  for (int row = 0; const auto& word : words) {
    isInOrder &= word.isHorizontal && word.Position() == data::Cell(0, row++);
  }
  if (!isInOrder) faults.emplace_back("column words are not stored one to a row, in order");
}

// Every run of letters is one word exactly when neighbouring squares always belong to one same word, and
// words that meet do so at right angles.
void CheckRuns(const Board& board, Faults& faults) {
  for (const auto& [position, square] : board) {
    const auto [x, y] = position;
    // Counts the words that run the same way as the first; more than one means that two overlap
    // along a line.
    bool isSound =
        std::ranges::count(square.Words, square.Words[0]->isHorizontal, &PuzzleData::Word::isHorizontal) == 1;
    // Looking right and down is enough, since each adjacent pair is met from its left or upper
    // square.
    for (const Position& next : {Position{x + 1, y}, Position{x, y + 1}}) {
      const auto neighbour = board.find(next);
      if (neighbour == board.end()) continue;
      isSound &= std::ranges::find_first_of(square.Words, neighbour->second.Words) != square.Words.end();
    }
    if (!isSound)
      faults.push_back(fmt::format("{} touches a word that it does not cross", square.Words[0]->word));
  }
}

void CheckConnected(const PuzzleData& puzzle, const Board& board, Faults& faults) {
  std::set reached{&puzzle.codedWords.front()};
  // Repeats whole passes until one adds no word, because the map's order can visit a crossing
  // before either of its words is reached.
  for (std::size_t before = 0; before < reached.size();) {
    before = reached.size();
    for (const auto& [position, square] : board) {
      if (std::ranges::any_of(square.Words, [&](const auto* word) { return reached.contains(word); })) {
        reached.insert(square.Words.begin(), square.Words.end());
      }
    }
  }
  for (const auto& word : puzzle.codedWords) {
    if (!word.isBounty && !reached.contains(&word)) faults.push_back(fmt::format("{} is cut off", word.word));
  }
}

void CheckBountyPlace(const PuzzleData& puzzle, Faults& faults) {
  int lastRow = 0;
  for (const auto& word : puzzle.codedWords) {
    if (!word.isBounty) lastRow = std::max(lastRow, word.CellAt(word.Length() - 1).y);
  }
  const auto& last = puzzle.codedWords.back();
  // With the grid's lowest letter in row 6, the bounty word must start at column 0 of row 8,
  // leaving row 7 empty.
  if (!last.isBounty || !last.isHorizontal || last.Position() != data::Cell(0, lastRow + 2)) {
    faults.emplace_back("the bounty word is not stored last, below the grid");
  }
}

void CheckOwnCells(const PuzzleData& puzzle, const Board& board, int minOwnCells, Faults& faults) {
  for (const auto& word : puzzle.codedWords) {
    // A five-letter word crossed at two cells has three of its own, so it passes a minimum of 3
    // and fails 4.
    const auto ownCells = std::ranges::count_if(
        word.Cells(), [&](data::Cell cell) { return board.at({cell.x, cell.y}).Words.size() == 1; });
    if (ownCells < minOwnCells) faults.push_back(fmt::format("{} has too few cells of its own", word.word));
  }
}

}  // namespace

// An empty puzzle also counts, as no cell contradicts it. Letter clashes are dropped here;
// CheckPuzzle has them from its own layout.
bool IsColumnPuzzle(const PuzzleData& puzzle) {
  Faults ignored;
  return std::ranges::all_of(LayOut(puzzle, ignored),
                             [](const auto& at) { return at.second.Words.size() == 1; });
}

Faults CheckPuzzle(const PuzzleData& puzzle, int minOwnCells) {
  Faults faults;
  const auto board = LayOut(puzzle, faults);
  if (board.empty()) return {"there are no words"};

  CheckWords(puzzle, faults);
  CheckBox(puzzle, board, faults);
  // Returns before the grid rules, under which words that never cross would count as cut off.
  if (IsColumnPuzzle(puzzle)) {
    CheckColumns(puzzle, faults);
    return faults;
  }
  CheckRuns(board, faults);
  CheckConnected(puzzle, board, faults);
  CheckOwnCells(puzzle, board, minOwnCells, faults);
  if (puzzle.HasBounty()) CheckBountyPlace(puzzle, faults);
  return faults;
}

}  // namespace lorvane::content
