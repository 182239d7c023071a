/*
 * Turns level loads and found words into a growing sorted list, starting from the words already in
 * the save. A new level switches away from the list of the one before.
 */
#include "game/definitions/living_word_list_stream.h"

#include "data/words/corpus.h"

namespace lorvane::game {
namespace {

bool IsNew(const data::FoundWordData& word) {
  return word.ValidationStatus == data::ValidationStatus::Valid ||
         word.ValidationStatus == data::ValidationStatus::Bonus;
}

}  // namespace

void LivingWordListStream::OnInjected() {
  SetObservable(levels_->Select([this](const data::LevelData& level) { return Follow(level); }).Switch());
}

Observable<WordList> LivingWordListStream::Follow(const data::LevelData& level) const {
  if (!corpus_) return {};
  const WordList resumed = FoundWordsOf(level, *corpus_);
  const auto add = [this](WordList words, const data::FoundWordData& word) {
    AddWord(words, word.CodedWord, *corpus_);
    return words;
  };
  // Scanning emits nothing until a word arrives, so the resumed list is put in front: a level
  // resumed with three words gives three, then four.
  return foundWords_->Where(IsNew).Scan(resumed, add).StartWith(resumed);
}

}  // namespace lorvane::game
