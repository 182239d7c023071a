/*
 * Gathers the found words of a level into a sorted list, each joined to the place of its
 * definition if the corpus has one. Both the full list and single additions go through the same
 * insertion, which keeps the order. A separate search picks the word to open for a cell.
 */
#include "game/definitions/definition_data.h"

#include <algorithm>

#include "data/level/level_data.h"
#include "data/words/corpus.h"
#include "engine/text/culture.h"

namespace lorvane::game {
namespace {

bool ComesBefore(std::string_view left, std::string_view right) {
  return Culture::Current().Compare(left, right) < 0;
}

// The word must be spellable in the corpus's language, which the caller checks first. Address and
// file path are filled in together, so an empty path is enough to tell that there is no
// definition.
DefinitionData LookUp(data::CodedWord word, const data::CorpusWithBaseWords& corpus) {
  DefinitionData entry{word, word.GetWord(corpus.Language()), data::Definitions::Address::None, ""};
  if (!corpus.Contains(word) || corpus.DefinitionsFilePath().empty()) return entry;
  if (const auto address = corpus.GetDefinitionAddress(word); address.Len > 0) {
    entry.Address = address;
    entry.Filepath = corpus.DefinitionsFilePath();
  }
  return entry;
}

}  // namespace

void AddWord(WordList& words, data::CodedWord word, const data::CorpusWithBaseWords& corpus) {
  // A damaged save may hold a word that cannot be spelled.
  if (!word.IsSpelledIn(corpus.Language())) return;
  DefinitionData entry = LookUp(word, corpus);
  // The list must already be in this order. Adding "bee" to "ant", "cat" puts it at index 1, and a
  // word equal to one in the list goes after it, as a second entry.
  const auto place = std::ranges::upper_bound(words, entry.Word, ComesBefore, &DefinitionData::Word);
  words.insert(place, std::move(entry));
}

WordList FoundWordsOf(const data::LevelData& level, const data::CorpusWithBaseWords& corpus) {
  WordList words;
  for (const std::size_t index : level.SavedData().DiscoveredWords()) {
    AddWord(words, level.Words().at(index).CodedWord(), corpus);
  }
  for (const data::CodedWord word : level.SavedData().DiscoveredBonusWords()) AddWord(words, word, corpus);
  return words;
}

std::optional<data::CodedWord> FoundWordThrough(const data::LevelData& level, data::Cell cell) {
  const data::PuzzleData::Word* first = nullptr;
  for (const std::size_t index : level.SavedData().DiscoveredWords()) {
    const data::PuzzleData::Word& word = level.Words().at(index);
    // If "note" and "tone" cross at the cell and both are found, "note" wins, whichever was found
    // first.
    if (word.Contains(cell) && (!first || ComesBefore(word.word, first->word))) first = &word;
  }
  return first ? std::optional(first->CodedWord()) : std::nullopt;
}

}  // namespace lorvane::game
