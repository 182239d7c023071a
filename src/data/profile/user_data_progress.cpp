// What the profile keeps about levels and words.
#include <algorithm>
#include <stdexcept>

#include "data/profile/user_data.h"
#include "data/save/game_save_serializer.h"
#include "data/words/coded_word_serializer.h"
#include "engine/core/clock.h"

namespace lorvane::data {
namespace {

// Each kind of save has one slot and one key. A value outside the three cases throws before
// anything is read or written, so a new kind of save needs a case here before GetSaveData,
// SetSaveData or StartNextLevel can take it.
std::string_view SlotKey(GameSaveType slot) {
  switch (slot) {
    case GameSaveType::HighestUnlockedMainLevel: return ProfileKeys::MainSaveSlot;
    case GameSaveType::DailyLevelSave: return ProfileKeys::DailySaveSlot;
    case GameSaveType::ExpertMainLevel: return ProfileKeys::ExpertSaveSlot;
  }
  throw std::out_of_range("saveType");
}

// Gives each language its own entry under one prefix. Values already stored are found again only
// while both the prefix and the language's name stay the same.
std::string LanguageKey(std::string_view keyPrefix, Language language) {
  return std::string(keyPrefix).append(LanguageName(language));
}

}  // namespace

// The two series advance separately and the further one wins: 120 in main and 45 in expert gives
// 120.
std::int64_t UserData::HighestUnlockedLevel() const {
  return std::max(HighestUnlockedMainLevel.Value(), HighestUnlockedExpertLevel.Value());
}

GameSave UserData::GetSaveData(GameSaveType slot, DateTime puzzleDate) const {
  const auto record = GetValue<std::string>(SlotKey(slot));
  // An empty record stands for "no save", which is also how StartNextLevel and CompleteDailyLevel
  // clear a slot. The caller's date is used only for this blank save.
  if (record.empty()) return {slot, puzzleDate, 0};
  return GameSaveSerializer::Decode(record, slot, host_.Clock.Today());
}

// The slot comes from the save itself, so a save cannot land in a slot of another kind.
void UserData::SetSaveData(const GameSave& save) {
  SetValue(SlotKey(save.SaveType), GameSaveSerializer::Encode(save));
}

void UserData::UnlockMainLevel(std::int64_t level) {
  highestUnlockedMainLevel_.SetValue(level);
  StartNextLevel(GameSaveType::HighestUnlockedMainLevel);
}

void UserData::UnlockExpertLevel(std::int64_t level) {
  // Reaching an expert level implies the mode, so it is switched on here the first time and left
  // alone afterwards.
  if (!ExpertModeUnlocked()) SetExpertModeUnlocked(true);
  highestUnlockedExpertLevel_.SetValue(level);
  StartNextLevel(GameSaveType::ExpertMainLevel);
}

// Empties the slot so that the grid of the finished level is not resumed in the new one. The
// incentive count is shared by the main and expert series: a new level in either sets it back to
// 0.
void UserData::StartNextLevel(GameSaveType slot) {
  SetValue(SlotKey(slot), std::string());
  SetIncentiveTookInHighestLevel(0);
}

// Clears the daily slot directly rather than through StartNextLevel, which would also reset the
// incentive count of the main and expert levels.
void UserData::CompleteDailyLevel(std::int64_t level) {
  SetLastCompletedDailyLevel(level);
  SetValue(SlotKey(GameSaveType::DailyLevelSave), std::string());
}

// The other readers of found words go through here, so nullopt has one meaning for them all:
// nothing is stored for that language.
std::optional<CodedWordList> UserData::GetFoundCodedWordsDataAsList(data::Language language) const {
  const auto archive = GetValue<std::string>(LanguageKey(ProfileKeys::FoundWordsData, language));
  if (archive.empty()) return std::nullopt;
  return CodedWordSerializer::Decode(archive);
}

std::optional<CodedWordSet> UserData::GetFoundCodedWordsDataAsHashSet(data::Language language) const {
  const auto words = GetFoundCodedWordsDataAsList(language);
  if (!words) return std::nullopt;
  return CodedWordSet(words->begin(), words->end());
}

std::optional<std::set<std::string>> UserData::GetFoundWordsData(data::Language language) const {
  const auto words = GetFoundCodedWordsDataAsList(language);
  if (!words) return std::nullopt;
  return ToWordList(*words, LanguageName(language));
}

void UserData::SetFoundCodedWordsData(data::Language language, std::span<const CodedWord> words) {
  SetFoundWordsData(language, CodedWordSerializer::Encode(words));
}

void UserData::SetFoundCodedWordsData(data::Language language, const CodedWordSet& words) {
  // The other overload needs contiguous words, hence the copy into a list, which lives until the
  // call returns. The archive takes the order in which the set is walked.
  SetFoundCodedWordsData(language, CodedWordList(words.begin(), words.end()));
}

void UserData::SetFoundWordsData(data::Language language, const std::string& archive) {
  SetValue(LanguageKey(ProfileKeys::FoundWordsData, language), archive);
}

// This total has its own entry and is not derived from the archive of found words. Storing words
// does not change it, so callers must update both.
std::int64_t UserData::GetTotalFoundWordCount(data::Language language) const {
  return GetValue<std::int64_t>(LanguageKey(ProfileKeys::TotalFoundWordCount, language));
}

void UserData::SetTotalFoundWordCount(data::Language language, std::int64_t count) {
  SetValue(LanguageKey(ProfileKeys::TotalFoundWordCount, language), count);
}

void UserData::SetPendingFoundWordCount(data::Language language, std::int64_t count) {
  SetValue(LanguageKey(ProfileKeys::PendingFoundWordCount, language), count);
}

int UserData::GetBonusWordsTotalCount(data::Language language) const {
  return GetValue<int>(LanguageKey(ProfileKeys::BonusWordsTotalCount, language));
}

void UserData::SetBonusWordsTotalCount(data::Language language, std::int64_t count) {
  SetValue(LanguageKey(ProfileKeys::BonusWordsTotalCount, language), count);
}

int UserData::GetBonusWordsInLevelCount(data::Language language) const {
  return GetValue<int>(LanguageKey(ProfileKeys::BonusWordsInLevelCount, language));
}

void UserData::SetBonusWordsInLevelCount(data::Language language, std::int64_t count) {
  SetValue(LanguageKey(ProfileKeys::BonusWordsInLevelCount, language), count);
}

std::int64_t UserData::PendingBonusWordsFound() const {
  return GetValue<std::int64_t>(ProfileKeys::PendingBonusWordsFound);
}

void UserData::SetPendingBonusWordsFound(std::int64_t count) {
  // A negative count is stored as 0, so taking 5 from 3 leaves nothing pending rather than -2.
  SetValue(ProfileKeys::PendingBonusWordsFound, std::max<std::int64_t>(count, 0));
}

}  // namespace lorvane::data
