/*
 * Maps each coded word to its position through a hash table with linear probing. The slots hold
 * positions and not words, so a probe compares through words_. Building and finding share SlotOf,
 * and nothing is removed, so a free slot proves that a word is absent.
 */
#include "data/words/word_index.h"

#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

namespace lorvane::data {
namespace {

constexpr std::uint32_t FreeSlot = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t SlotsPerWord = 2;

// A short word's low bits are all zero, so the halves are folded before the golden-ratio multiplication.
constexpr std::uint64_t Scatter(std::uint64_t word) { return (word ^ (word >> 32)) * 0x9E3779B97F4A7C15; }

}  // namespace

WordIndex::WordIndex(std::vector<std::uint64_t> words)
    : words_(std::move(words)),
      slots_(std::bit_ceil((words_.size() + 1) * SlotsPerWord), FreeSlot),
      hashShift_(64 - std::countr_zero(slots_.size())) {
  for (std::uint32_t position = 0; position < words_.size(); ++position) {
    if (CodedWord(words_[position]).Length() > CodedWord::MaxLength) {
      throw std::invalid_argument("A word list holds a value that is not a word");
    }
    std::uint32_t& slot = slots_[SlotOf(words_[position])];
    if (slot == FreeSlot) {
      slot = position;
    } else {
      // SlotOf stopped at an equal word, whose slot is left alone, so the first position stands.
      hasRepeats_ = true;
    }
  }
}

std::optional<std::size_t> WordIndex::Find(CodedWord word) const {
  const std::uint32_t position = slots_[SlotOf(word.Word)];
  if (position == FreeSlot) return std::nullopt;
  return position;
}

std::size_t WordIndex::SlotOf(std::uint64_t word) const {
  std::size_t slot = Scatter(word) >> hashShift_;
  while (slots_[slot] != FreeSlot && words_[slots_[slot]] != word) slot = (slot + 1) & (slots_.size() - 1);
  return slot;
}

}  // namespace lorvane::data
