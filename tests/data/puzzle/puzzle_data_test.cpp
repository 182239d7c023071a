/*
 * Checks the letter rack built for a crossword and the geometry of its placed words, with letters
 * outside ASCII throughout.
 */
#include "data/puzzle/puzzle_data.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/text/utf8.h"
#include "support/data/puzzles.h"

namespace lorvane::data {
namespace {

TEST(Puzzle, TheRackIsTheFewestLettersThatSpellEveryWordShuffled) {
  const PuzzleData data =
      PuzzleBuilder(Language::De).Across("TÜR", 0, 0).Across("TÜTE", 0, 1).Bounty("RÜBE").Build();
  Random random(1);
  std::set<std::string> orders;
  for (int load = 0; load < 10; ++load) {
    const Puzzle puzzle(3, data, random);
    // TÜTE needs two Ts and no word needs more than one of any other letter, so six letters
    // suffice. Bounty words count too: only RÜBE brings the B. Comparing code points keeps Ü
    // whole.
    EXPECT_TRUE(std::ranges::is_permutation(utf8::Decode(puzzle.Letters), std::u32string(U"TTÜREB")));
    orders.insert(puzzle.Letters);
  }
  EXPECT_GT(orders.size(), 1U);
}

TEST(PuzzleWord, CoversOneCellForEachLetter) {
  const auto word = PlaceWord("año", Language::Es, {2, 1}, Orientation::Vertical);
  EXPECT_EQ(word.Cells(), (std::vector<Cell>{{2, 1}, {2, 2}, {2, 3}}));
  for (const Cell cell : word.Cells()) EXPECT_TRUE(word.Contains(cell));
  for (const Cell cell : {Cell{2, 0}, {2, 4}, {3, 1}, {1, 2}}) EXPECT_FALSE(word.Contains(cell));

  // DOS covers x from 1 to 3 in row 3 and so shares cell (2, 3); one row lower it misses.
  EXPECT_TRUE(word.Intersect(PlaceWord("DOS", Language::Es, {1, 3}, Orientation::Horizontal)));
  EXPECT_FALSE(word.Intersect(PlaceWord("DOS", Language::Es, {1, 4}, Orientation::Horizontal)));
  // A default word has no letters and therefore covers no cell, not even its origin.
  EXPECT_FALSE(PuzzleData::Word{}.Contains({0, 0}));
  EXPECT_THROW(PlaceWord("año", Language::En, {}, Orientation::Vertical), std::invalid_argument);
}

}  // namespace
}  // namespace lorvane::data
