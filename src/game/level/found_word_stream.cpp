/*
 * Applies a found word to the current level and the profile before passing it on to the listeners.
 * A valid word is marked in the save and then updates the hints, while a bonus word raises the
 * profile's counters. The last word goes down another path: instead of storing the save, it
 * unlocks or completes something according to the kind of level.
 */
#include "game/level/found_word_stream.h"

#include <algorithm>

#include "backend/team/team_service.h"
#include "contracts/session/debug_settings.h"
#include "data/profile/user_data.h"
#include "data/puzzle/level_design_data.h"
#include "data/words/corpus.h"
#include "foundation/settings/local_configuration.h"
#include "game/hints/used_hint_stream.h"
#include "game/level/current_level.h"

namespace lorvane::game {

void FoundWordStream::OnNext(const data::FoundWordData& word) {
  // With no level loaded the word is dropped, and the listeners don't hear of it either.
  if (!current_->Value) return;
  // A copy, so the rest of the call keeps to one level even if current_ is replaced meanwhile.
  const data::LevelData level = *current_->Value;

  if (word.ValidationStatus == data::ValidationStatus::Valid) RecordPuzzleWord(level, word);
  if (word.ValidationStatus == data::ValidationStatus::Bonus) RecordBonusWord(level, word.CodedWord);

  if (word.IsLast()) {
    SaveLastWordState(level);
  } else if (!IsSolved(level)) {
    // Once the level is solved, its slot belongs to the next one.
    userData_->SetSaveData(level.SavedData());
  }
  SubjectStream::OnNext(word);
}

void FoundWordStream::RecordPuzzleWord(const data::LevelData& level, const data::FoundWordData& word) {
  const auto found = std::ranges::find(level.Words(), word.CodedWord, &data::PuzzleData::Word::CodedWord);
  if (found == level.Words().end()) return;
  // The save refers to words by their position in Words(), so the third word is stored as 2.
  level.SavedData().DiscoverWord(static_cast<int>(found - level.Words().begin()));
  // Comes after DiscoverWord, so that words completed from inside this call already find this one
  // recorded.
  usedHintStream_->UpdateHints(level, word);
}

void FoundWordStream::RecordBonusWord(const data::LevelData& level, data::CodedWord word) {
  level.SavedData().DiscoverBonusWord(word);

  data::UserData& profile = *userData_;
  const data::Language language = level.Corpus()->Language();
  // The pending count stops at the reward's price: if that is 10, a count of 9 becomes 10 and then
  // stays at 10.
  profile.SetPendingBonusWordsFound(
      std::min<std::int64_t>(profile.PendingBonusWordsFound() + 1, localConfiguration_->BonusWordsForReward));
  // Widened before the addition, so that adding 1 is done in 64 bits.
  profile.SetBonusWordsTotalCount(language, std::int64_t{profile.GetBonusWordsTotalCount(language)} + 1);
  if (!IsDaily(level))
    profile.SetBonusWordsInLevelCount(language,
                                      std::int64_t{profile.GetBonusWordsInLevelCount(language)} + 1);
}

void FoundWordStream::SaveLastWordState(const data::LevelData& level) {
  switch (level.LevelKind()) {
    case data::LevelKindEnum::Main: UnlockAfterMainLevel(level); break;
    case data::LevelKindEnum::DailyPuzzle:
      userData_->CompleteDailyLevel(level.OverallIndex());
      userData_->SetDailyPuzzleLastPlayedPuzzleIndex(level.OverallIndex());
      break;
    case data::LevelKindEnum::ExpertMode: {
      // Read before UnlockExpertLevel changes the profile. With 7 as the highest, 8 becomes both
      // the last played and the unlocked level.
      const std::int64_t next = userData_->HighestUnlockedExpertLevel.Value() + 1;
      userData_->LastPlayedMainLevel.SetValue(next);
      userData_->UnlockExpertLevel(next);
      break;
    }
  }
}

void FoundWordStream::UnlockAfterMainLevel(const data::LevelData& level) {
  // With locked puzzles open to debugging, the level won need not be the highest one, so its own
  // index counts instead.
  const std::int64_t won = debugSettings_->AllowLockedPuzzleAccess
                               ? level.OverallIndex()
                               : userData_->HighestUnlockedMainLevel.Value();
  const std::int64_t next = won + 1;
  userData_->LastPlayedMainLevel.SetValue(next);
  // Indexes run from 0, so with an nbLevel of 100, winning 98 unlocks 99, and winning 99 announces
  // expert mode with 100.
  if (next < levelDesign_->nbLevel) {
    userData_->UnlockMainLevel(next);
  } else {
    expertModeUnlockedStream_->OnNext(static_cast<int>(next));
  }
  // Sent whichever branch ran, and not waited for.
  tasks_->Forget(teamService_->SetMemberLevelAsync(next, {}));
}

}  // namespace lorvane::game
