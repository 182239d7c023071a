#include "data/words/corpus.h"

#include <stdexcept>
#include <utility>

namespace lorvane::data {

Corpus::Corpus(std::vector<std::uint64_t> words, data::Language language)
    : index_(std::move(words)), language_(language) {}

bool Corpus::Contains(CodedWord word) const { return index_.Find(word).has_value(); }

CorpusWithBaseWords::CorpusWithBaseWords(std::vector<std::uint64_t> words,
                                         std::span<const std::int64_t> addresses,
                                         std::span<const std::int32_t> lengths, data::Language language,
                                         std::string definitionsFilePath)
    : addresses_(words.size()),
      index_(std::move(words)),
      language_(language),
      definitionsFilePath_(std::move(definitionsFilePath)) {
  if (index_.HasRepeats()) throw std::invalid_argument("A word list with definitions repeats a word");
  if (definitionsFilePath_.empty()) return;
  if (addresses.size() < addresses_.size() || lengths.size() < addresses_.size()) {
    throw std::invalid_argument("A word list has fewer definition addresses than words");
  }
  for (std::size_t i = 0; i < addresses_.size(); ++i) {
    addresses_[i] = {.Offset = addresses[i], .Len = lengths[i]};
  }
}

bool CorpusWithBaseWords::Contains(CodedWord word) const { return index_.Find(word).has_value(); }

Definitions::Address CorpusWithBaseWords::GetDefinitionAddress(CodedWord word) const {
  const auto position = index_.Find(word);
  if (!position) throw std::out_of_range("The word is not in the word list");
  return addresses_[*position];
}

}  // namespace lorvane::data
