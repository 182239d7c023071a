/*
 * Answers whether a word is in a language's list and, for the list with definitions, where its
 * definition lies. Both kinds hand their coded words to a WordIndex; the position that it finds is
 * also the key to the address table, so entry i there must belong to word i.
 */
#include "data/words/corpus.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "data/words/language.h"
#include "engine/core/log.h"

namespace lorvane::data {

Corpus::Corpus(std::vector<std::uint64_t> words, data::Language language)
    : index_(std::move(words)), language_(language) {}

bool Corpus::Contains(CodedWord word) const { return index_.Find(word).has_value(); }

CorpusWithBaseWords::CorpusWithBaseWords(std::vector<std::uint64_t> words,
                                         std::span<const std::int64_t> addresses,
                                         std::span<const std::int32_t> lengths, data::Language language,
                                         std::string definitionsFilePath)
    : index_(std::move(words)), language_(language), definitionsFilePath_(std::move(definitionsFilePath)) {
  // Tested even when the path is empty. Find gives a repeated word's first position, so the
  // address of a later occurrence could not be reached.
  if (index_.HasRepeats()) throw std::invalid_argument("A word list with definitions repeats a word");
  if (definitionsFilePath_.empty()) return;
  const std::size_t count = index_.Size();
  if (addresses.size() < count || lengths.size() < count) {
    throw std::invalid_argument("A word list has fewer definition addresses than words");
  }
  addresses_.resize(count);
  int unreachable = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // An offset must fit in 32 bits: 4294967295 is kept, 4294967296 is not. A word left out here
    // stays in the list with offset 0 and length 0, which reads as no definition.
    if (addresses[i] < 0 || addresses[i] > std::numeric_limits<std::uint32_t>::max()) {
      ++unreachable;
      continue;
    }
    addresses_[i] = {.Offset = static_cast<std::uint32_t>(addresses[i]), .Len = lengths[i]};
  }
  if (unreachable > 0) {
    log::Error("Words whose definition lies out of reach in the {} list: {}", LanguageName(language_),
               unreachable);
  }
}

bool CorpusWithBaseWords::Contains(CodedWord word) const { return index_.Find(word).has_value(); }

Definitions::Address CorpusWithBaseWords::GetDefinitionAddress(CodedWord word) const {
  const auto position = index_.Find(word);
  // Comes before the test for definitions, so an unknown word throws even in a list that has none.
  if (!position) throw std::out_of_range("The word is not in the word list");
  if (addresses_.empty()) return Definitions::Address::None;
  const KeptAddress& kept = addresses_[*position];
  return {.Offset = kept.Offset, .Len = kept.Len};
}

}  // namespace lorvane::data
