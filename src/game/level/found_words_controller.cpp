/*
 * Keeps the found words of one language in memory and mirrors them to the profile. While a level
 * is played, its new words are only counted as pending; they join the set with the level's last
 * word. Each change to the set goes through Store, which brings the saved set, the saved total and
 * the published total into step.
 */
#include "game/level/found_words_controller.h"

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "data/words/corpus.h"
#include "game/level/current_level.h"
#include "hud/common_injectables.h"

namespace lorvane::game {

// A negative count empties the set. The second loop tests the size rather than counting
// insertions, because a random word that is already in the set adds nothing.
void FoundWordsController::DebugSetNbWordsFound(int count) {
  while (DebugGetNbWordsFound() > std::max(count, 0)) foundWords_.erase(foundWords_.begin());
  while (DebugGetNbWordsFound() < count) foundWords_.insert(data::CodedWord::GetRandom(*random_));
  Store();
}

void FoundWordsController::InitializeController() {
  // The language is settled once, here. Without a corpus, the field's default stays.
  if (common_->Corpus) language_ = common_->Corpus->Language();
  foundWords_ = common_->UserData->GetFoundCodedWordsDataAsHashSet(language_).value_or(data::CodedWordSet());
  total_.SetValue(DebugGetNbWordsFound());

  common_->LevelDataLoadedStream
      ->Subscribe([this](const data::LevelData& level) { StorePendingCount(level); })
      .AddTo(Disposable);
  common_->FoundWordStream
      ->Subscribe([this](const data::FoundWordData& word) {
        // The merge comes before the pending count, so if the last word is also a new one, the
        // count is taken against the enlarged set and drops to 0.
        if (word.IsLast()) UpdateFoundWords(*current_->Value);
        if (data::IsNewFoundWord(word.ValidationStatus)) StorePendingCount(*current_->Value);
      })
      .AddTo(Disposable);
}

data::CodedWordSet FoundWordsController::NewWordsIn(const data::LevelData& level) const {
  const data::GameSave& save = level.SavedData();
  data::CodedWordSet words(save.DiscoveredBonusWords().begin(), save.DiscoveredBonusWords().end());
  // Saved words are positions in the level's list. Collecting them in a set counts a word once
  // even if it occurs twice.
  for (const int index : save.DiscoveredWords()) words.insert(level.Words()[index].CodedWord());
  std::erase_if(words, [this](data::CodedWord word) { return foundWords_.contains(word); });
  return words;
}

void FoundWordsController::StorePendingCount(const data::LevelData& level) {
  common_->UserData->SetPendingFoundWordCount(language_, std::ssize(NewWordsIn(level)));
}

void FoundWordsController::UpdateFoundWords(const data::LevelData& level) {
  const int before = total_.Value();
  // The old total is read first, since Store overwrites it. With 120 words known and 5 new ones,
  // the result is a total before of 120 and a gain of 5.
  foundWords_.merge(NewWordsIn(level));
  Store();
  atEndOfLevel_.SetValue(contracts::EndLevelFoundWordsCount{before, total_.Value() - before});
}

void FoundWordsController::Store() {
  common_->UserData->SetFoundCodedWordsData(language_, foundWords_);
  common_->UserData->SetTotalFoundWordCount(language_, std::ssize(foundWords_));
  total_.SetValue(static_cast<int>(foundWords_.size()));
}

}  // namespace lorvane::game
