// A language's word list: it decides which traced words count as bonus words.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/words/coded_word.h"
#include "data/words/definition.h"
#include "data/words/word_index.h"

namespace lorvane::data {

class ICorpus {
 public:
  virtual ~ICorpus() = default;

  virtual data::Language Language() const = 0;
  virtual bool Contains(CodedWord word) const = 0;
};

class Corpus final : public ICorpus {
 public:
  Corpus(std::vector<std::uint64_t> words, data::Language language);

  data::Language Language() const override { return language_; }
  bool Contains(CodedWord word) const override;

 private:
  WordIndex index_;
  data::Language language_;
};

// A word list that also knows where each word's definition lies.
class CorpusWithBaseWords final : public ICorpus {
 public:
  // With an empty path the addresses and lengths are ignored. Throws std::invalid_argument for a repeated
  // word, or when a word has no address.
  CorpusWithBaseWords(std::vector<std::uint64_t> words, std::span<const std::int64_t> addresses,
                      std::span<const std::int32_t> lengths, data::Language language,
                      std::string definitionsFilePath);

  data::Language Language() const override { return language_; }
  bool Contains(CodedWord word) const override;

  // Relative to the packaged-files folder.
  const std::string& DefinitionsFilePath() const { return definitionsFilePath_; }
  // Throws std::out_of_range for a word that the list lacks.
  Definitions::Address GetDefinitionAddress(CodedWord word) const;

 private:
  // Half the room of an address: a definitions file stays far below 4 GB. Empty without definitions.
  struct KeptAddress {
    std::uint32_t Offset = 0;
    std::int32_t Len = 0;
  };
  std::vector<KeptAddress> addresses_;
  WordIndex index_;
  data::Language language_;
  std::string definitionsFilePath_;
};

}  // namespace lorvane::data
