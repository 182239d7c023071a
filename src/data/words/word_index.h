// Finds a coded word's position in a fixed list in constant time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/words/coded_word.h"

namespace lorvane::data {

// An open-addressed table of positions: it is built with one allocation, where a node-based set would make
// one for each of several hundred thousand words while the player waits.
class WordIndex {
 public:
  // Throws std::invalid_argument for a value that is not a word of at most ten letters.
  explicit WordIndex(std::vector<std::uint64_t> words);

  // The position of the word's first occurrence.
  std::optional<std::size_t> Find(CodedWord word) const;
  bool HasRepeats() const { return hasRepeats_; }
  std::size_t Size() const { return words_.size(); }

 private:
  // The slot that holds the word, or the free one where it belongs.
  std::size_t SlotOf(std::uint64_t word) const;

  std::vector<std::uint64_t> words_;
  std::vector<std::uint32_t> slots_;
  int hashShift_;
  bool hasRepeats_ = false;
};

}  // namespace lorvane::data
