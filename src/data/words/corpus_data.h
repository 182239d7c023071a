// Word lists as they are packaged, from which the searchable ones are built.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/words/corpus.h"

namespace lorvane::data {

struct CorpusData {
  Language language = Language::Fr;
  std::vector<std::uint64_t> words;

  std::shared_ptr<Corpus> GetData() const;
};

struct CorpusDataWithBaseWords {
  std::vector<std::uint64_t> words;
  // One entry for each word (0 and 0 when it has no definition), or none at all.
  std::vector<std::int64_t> baseWordsAddress;
  std::vector<std::int32_t> baseWordsLen;
  Language language = Language::Fr;
  // The definitions file, relative to the packaged-files folder.
  std::string filePath;

  bool HasBaseWords() const;
  std::shared_ptr<CorpusWithBaseWords> GetCorpusWithBaseWords() const;
  std::shared_ptr<Corpus> GetCorpus() const;
  // Logs every word with its address.
  void Log() const;

  bool operator==(const CorpusDataWithBaseWords&) const = default;
};

}  // namespace lorvane::data
