// Makes the puzzles of one series in order, remembering which racks and words it has spent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "content/puzzles/difficulty.h"
#include "content/puzzles/layout.h"
#include "content/puzzles/rack.h"
#include "engine/core/random.h"

namespace lorvane::content {

class SeriesBuilder {
 public:
  // `vocabulary` runs from the most familiar word to the least, and must outlive the builder.
  SeriesBuilder(Series series, std::span<const Word> vocabulary, std::uint64_t seed);

  // The next puzzle, as a crossword of these very words in this order. Throws ContentError if none exists.
  Layout Compose(const std::vector<Word>& words);

  // The next puzzle, as close to its plan as the racks left allow. Throws ContentError when they run out.
  Layout Generate();

 private:
  struct WordHistory {
    std::size_t Uses = 0;
    std::size_t RestsUntil = 0;
  };

  std::optional<Layout> TryPlan(const PuzzlePlan& plan);
  std::vector<const Rack*> ShortlistRacks(const PuzzlePlan& plan);
  std::vector<std::size_t> AvailableWords(const Rack& rack, const PuzzlePlan& plan) const;
  std::vector<Word> RankWords(const Rack& rack, const PuzzlePlan& plan);
  Layout Record(Layout layout);

  Series series_;
  std::span<const Word> vocabulary_;
  Random random_;
  std::vector<Rack> unusedRacks_;
  std::vector<WordHistory> history_;
  std::size_t index_ = 0;
};

}  // namespace lorvane::content
