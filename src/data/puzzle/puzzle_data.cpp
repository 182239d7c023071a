/*
 * Works out which cells a placed word covers and turns words into a playable puzzle. PlaceWord
 * packs a text and fixes it on the grid. Building a Puzzle then derives the letter rack from all
 * its words and shuffles it.
 */
#include "data/puzzle/puzzle_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/text/utf8.h"
#include "foundation/utilities/lists.h"

namespace lorvane::data {

int PuzzleData::Word::Length() const { return static_cast<int>(utf8::Length(word)); }

std::vector<Cell> PuzzleData::Word::Cells() const {
  std::vector<Cell> cells;
  ForEach([&](int, Cell cell) { cells.push_back(cell); });
  return cells;
}

bool PuzzleData::Word::Contains(Cell cell) const {
  // Measures along the word's axis, then CellAt checks the other one. For a horizontal word of 4
  // letters at (2,3), cell (5,3) is index 3 and inside, (6,3) is past the end, and (5,4) is on
  // another row.
  const int letterIndex = isHorizontal ? cell.x - x : cell.y - y;
  return cell == CellAt(letterIndex) && letterIndex >= 0 && letterIndex < Length();
}

bool PuzzleData::Word::Intersect(const Word& other) const {
  return std::ranges::any_of(Cells(), [&](Cell cell) { return other.Contains(cell); });
}

bool PuzzleData::HasBounty() const { return std::ranges::any_of(codedWords, &Word::isBounty); }

std::u32string PuzzleData::RackOf(std::span<const Word> words) {
  std::u32string rack;
  for (const Word& word : words) {
    // Each word starts with the whole rack and uses a letter once. After ANNA, NAB adds only B,
    // giving ANNAB.
    std::u32string unused = rack;
    for (const char32_t letter : utf8::Decode(word.word)) {
      if (const auto at = unused.find(letter); at != std::u32string::npos) {
        unused.erase(at, 1);
      } else {
        rack.push_back(letter);
      }
    }
  }
  return rack;
}

std::string PuzzleData::ComputeLetters(std::span<const Word> words, Random& random) {
  std::u32string rack = RackOf(words);
  Shuffle(rack, random);
  return utf8::Encode(rack);
}

PuzzleData::Word PlaceWord(std::string_view text, Language language, Cell position, Orientation orientation) {
  const auto packed = CodedWord::TryPack(text, language);
  if (!packed) {
    throw std::invalid_argument(fmt::format("'{}' cannot be a word in {}", text, LanguageName(language)));
  }
  // Coordinates must fit in 0 to 255, as larger ones would wrap. The text is read back from the
  // packed form so that both agree.
  return {.x = static_cast<std::uint8_t>(position.x),
          .y = static_cast<std::uint8_t>(position.y),
          .isHorizontal = orientation == Orientation::Horizontal,
          .codedWord = packed->Word,
          .word = packed->GetWord(language)};
}

Puzzle::Puzzle(int index, PuzzleData data, Random& random)
    : Index(index),
      Id(std::to_string(data.hash)),
      Letters(PuzzleData::ComputeLetters(data.codedWords, random)),
      Data(std::move(data)) {}

}  // namespace lorvane::data
