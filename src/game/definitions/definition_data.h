// The words found in a level, each with the place of its definition.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/puzzle/cell.h"
#include "data/words/coded_word.h"
#include "data/words/definition.h"

namespace lorvane::data {
class CorpusWithBaseWords;
class LevelData;
}  // namespace lorvane::data

namespace lorvane::game {

struct DefinitionData {
  data::CodedWord CodedWord;
  std::string Word;
  data::Definitions::Address Address;
  // Of the packaged definitions file. Empty when the word has no definition.
  std::string Filepath;
};

// In dictionary order.
using WordList = std::vector<DefinitionData>;

void AddWord(WordList& words, data::CodedWord word, const data::CorpusWithBaseWords& corpus);
// Grid words and bonus words alike.
WordList FoundWordsOf(const data::LevelData& level, const data::CorpusWithBaseWords& corpus);
// Of the found grid words that pass through the cell, the one that comes first in the dictionary.
std::optional<data::CodedWord> FoundWordThrough(const data::LevelData& level, data::Cell cell);

}  // namespace lorvane::game
