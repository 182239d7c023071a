// A crossword as it is packaged: words placed on a grid, all made from one rack of letters.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/puzzle/cell.h"
#include "data/words/coded_word.h"

namespace lorvane::data {

struct PuzzleData {
  struct Word {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    bool isHorizontal = false;
    // Pays coins when found.
    bool isBounty = false;
    std::uint64_t codedWord = 0;
    // Upper case, in UTF-8.
    std::string word;

    data::CodedWord CodedWord() const { return data::CodedWord(codedWord); }
    // In letters, which is also in cells.
    int Length() const;
    Cell Position() const { return {x, y}; }
    Cell Direction() const { return isHorizontal ? Cell{1, 0} : Cell{0, 1}; }
    Cell CellAt(int letterIndex) const { return Position() + Direction() * letterIndex; }
    // From the first letter to the last.
    std::vector<Cell> Cells() const;
    bool Contains(Cell cell) const;
    bool Intersect(const Word& other) const;

    // Calls `action(letterIndex, cell)` for each letter.
    template <class Action>
    void ForEach(Action&& action) const {
      const int length = Length();
      for (int i = 0; i < length; ++i) action(i, CellAt(i));
    }

    bool operator==(const Word&) const = default;
  };

  // Identifies the puzzle: a saved progress is trusted on this alone.
  std::uint64_t hash = 0;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  Language language = Language::Fr;
  std::vector<Word> codedWords;

  bool HasBounty() const;

  // The smallest multiset of letters that spells every word, in the order in which they are first needed.
  static std::u32string RackOf(std::span<const Word> words);
  // The same letters, shuffled.
  static std::string ComputeLetters(std::span<const Word> words, Random& random);

  bool operator==(const PuzzleData&) const = default;
};

enum class Orientation { Horizontal, Vertical };

// Throws std::invalid_argument for a text that cannot be packed.
PuzzleData::Word PlaceWord(std::string_view text, Language language, Cell position, Orientation orientation);

// A puzzle ready to be played.
struct Puzzle {
  Puzzle() = default;
  Puzzle(int index, PuzzleData data, Random& random);

  // Its place in the main or the daily series.
  int Index = 0;
  std::string Id;
  // The rack, shuffled, in UTF-8.
  std::string Letters;
  PuzzleData Data;
};

}  // namespace lorvane::data
