// Racks, and the words that each one spells.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "content/text/spelling.h"

namespace lorvane::content {

struct Rack {
  // Sorted.
  Word Letters;
  // Ascending indexes into the vocabulary.
  std::vector<std::size_t> Words;
};

Word SortedLetters(Word word);

// One rack for each set of letters that a word of the vocabulary uses in full, in the order of their letters.
std::vector<Rack> FindRacks(std::span<const Word> vocabulary);

}  // namespace lorvane::content
