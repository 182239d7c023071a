/*
 * Turns the packaged lists into searchable ones. Each build copies the words, so the packaged data
 * stays whole and can be built from again.
 */
#include "data/words/corpus_data.h"

#include "engine/core/log.h"

namespace lorvane::data {

std::shared_ptr<Corpus> CorpusData::GetData() const { return std::make_shared<Corpus>(words, language); }

bool CorpusDataWithBaseWords::HasBaseWords() const {
  // The three lists run in parallel, so one index serves them all only when their sizes agree. Log
  // relies on this before it reads an address, and prints zeros otherwise.
  return !words.empty() && baseWordsAddress.size() == words.size() && baseWordsLen.size() == words.size();
}

std::shared_ptr<CorpusWithBaseWords> CorpusDataWithBaseWords::GetCorpusWithBaseWords() const {
  return std::make_shared<CorpusWithBaseWords>(words, baseWordsAddress, baseWordsLen, language, filePath);
}

std::shared_ptr<Corpus> CorpusDataWithBaseWords::GetCorpus() const {
  return std::make_shared<Corpus>(words, language);
}

void CorpusDataWithBaseWords::Log() const {
  const bool hasAddresses = HasBaseWords();
  for (std::size_t i = 0; i < words.size(); ++i) {
    log::Info("{} {} {}", CodedWord(words[i]).GetWord(language), hasAddresses ? baseWordsAddress[i] : 0,
              hasAddresses ? baseWordsLen[i] : 0);
  }
}

}  // namespace lorvane::data
