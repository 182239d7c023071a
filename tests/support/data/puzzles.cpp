/*
 * Builds crosswords word by word and wraps them up as levels. Across, Down and Bounty all end in
 * Add, which grows the grid, works the word into the hash and appends it, so the order of the
 * calls decides both the index of a word and the hash. MakeLevel joins a finished puzzle with the
 * small word list, a save and a seeded random.
 */
#include "support/data/puzzles.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace lorvane {

using namespace data;

PuzzleBuilder::PuzzleBuilder(Language language) : puzzle_{.language = language} {}

PuzzleBuilder& PuzzleBuilder::Across(std::string_view text, int x, int y) {
  return Add(PlaceWord(text, puzzle_.language, {x, y}, Orientation::Horizontal));
}

PuzzleBuilder& PuzzleBuilder::Down(std::string_view text, int x, int y) {
  return Add(PlaceWord(text, puzzle_.language, {x, y}, Orientation::Vertical));
}

PuzzleBuilder& PuzzleBuilder::Bounty(std::string_view text) {
  // The height is one past the last used row, so one more leaves a row free: the small grid fills
  // rows 0 to 3, its height is 4, and the bounty word goes to row 5.
  Across(text, 0, puzzle_.height + 1);
  puzzle_.codedWords.back().isBounty = true;
  return *this;
}

PuzzleBuilder& PuzzleBuilder::Add(PuzzleData::Word word) {
  const Cell last = word.CellAt(word.Length() - 1);
  puzzle_.width = std::max<std::uint8_t>(puzzle_.width, last.x + 1);
  puzzle_.height = std::max<std::uint8_t>(puzzle_.height, last.y + 1);
  // The old hash is part of the next seed, so the hash depends on all the words so far, and the
  // same calls in the same order give the same hash.
  puzzle_.hash = Random(puzzle_.hash ^ word.codedWord ^ (last.x << 16) ^ (last.y << 8)).NextBits();
  puzzle_.codedWords.push_back(std::move(word));
  return *this;
}

namespace {

PuzzleBuilder SmallGrid() {
  return PuzzleBuilder().Across("CATS", 0, 0).Down("CAST", 0, 0).Across("SAT", 0, 2);
}

}  // namespace

PuzzleData SmallCrossword() { return SmallGrid().Build(); }

PuzzleData SmallCrosswordWithBounty() { return SmallGrid().Bounty("ACT").Build(); }

std::shared_ptr<Corpus> CorpusOf(std::initializer_list<std::string_view> words, Language language) {
  std::vector<std::uint64_t> packed;
  for (const std::string_view word : words) packed.push_back(CodedWord(word, language).Word);
  return std::make_shared<Corpus>(std::move(packed), language);
}

std::shared_ptr<Corpus> SmallCorpus() { return CorpusOf({"CATS", "CAST", "SAT", "ACT", "ACTS", "SCAT"}); }

LevelData MakeLevel(const LevelOptions& options) {
  Random random(options.Seed);
  Puzzle puzzle(options.Index, options.Puzzle, random);
  // The save carries the hash of the very puzzle that the level holds, so the two agree.
  const GameSave save(options.SaveType, ManualClock().Today(), options.Puzzle.hash);
  return {std::move(puzzle), SmallCorpus(), save, random};
}

}  // namespace lorvane
