// Small puzzles, word lists and levels for tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "data/level/level_data.h"
#include "data/puzzle/puzzle_data.h"
#include "data/words/corpus.h"

namespace lorvane {

//   PuzzleData puzzle = PuzzleBuilder().Across("CAT", 0, 0).Down("ACT", 1, 0).Build();
class PuzzleBuilder {
 public:
  explicit PuzzleBuilder(data::Language language = data::Language::En);

  PuzzleBuilder& Across(std::string_view text, int x, int y);
  PuzzleBuilder& Down(std::string_view text, int x, int y);
  // Below everything so far, with a free row between.
  PuzzleBuilder& Bounty(std::string_view text);

  // The size is the words' bounding box, and the hash follows from the words and their places.
  data::PuzzleData Build() const { return puzzle_; }

 private:
  PuzzleBuilder& Add(data::PuzzleData::Word word);

  data::PuzzleData puzzle_;
};

//   CATS    0 CATS, 1 CAST (down), 2 SAT
//   A
//   SAT
//   T
data::PuzzleData SmallCrossword();
// The same with a fourth word, the bounty word ACT, at (0, 5).
data::PuzzleData SmallCrosswordWithBounty();

std::shared_ptr<data::Corpus> CorpusOf(std::initializer_list<std::string_view> words,
                                       data::Language language = data::Language::En);
// The words of the puzzles above, and the bonus words ACTS and SCAT.
std::shared_ptr<data::Corpus> SmallCorpus();

struct LevelOptions {
  int Index = 0;
  data::GameSaveType SaveType = data::GameSaveType::HighestUnlockedMainLevel;
  data::PuzzleData Puzzle = SmallCrossword();
  std::uint64_t Seed = 1;
};

// A level that has just been loaded for the first time, with SmallCorpus: `MakeLevel({.Index = 12})`.
data::LevelData MakeLevel(const LevelOptions& options = {});

}  // namespace lorvane
