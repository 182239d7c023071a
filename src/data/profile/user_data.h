// The player profile: everything the game remembers about the player between launches.
// Most of its accessors come from the table in plain_values.inc. See docs/player-data.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "data/profile/custom_reactive_property.h"
#include "data/profile/profile_file.h"
#include "data/profile/profile_keys.h"
#include "data/profile/profile_store.h"
#include "data/profile/serialized_user_data.h"
#include "data/save/game_save.h"
#include "data/words/coded_word.h"
#include "engine/core/date_time.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::data {

// What a profile needs of the world around it.
struct ProfileHost {
  platform::IFiles& Files;
  const IClock& Clock;
  engine::Random& Random;
  std::string AppVersion;
  // The device's two-letter language code.
  std::string DeviceLanguage;
};

// A setter only marks the profile dirty: the game calls Write at the end of each frame. Start-up replaces the
// profile on a sign-in or a change of language, so whatever outlives a scene must share ownership of it.
class UserData final : public ProfileStore,
                       public IAvatarUserDataSerialized,
                       public ICollectiblesUserDataSerialized {
 public:
  static constexpr std::string_view CoinsKey = ProfileKeys::AccountBalance;
  static constexpr std::string_view HighestLevelKey = ProfileKeys::HighestUnlockedMainLevel;

  // From the signed-in player's file or the default one; a new player's when there is no such file.
  UserData(ProfileHost host, bool connected);
  // From the fields of a cloud document.
  UserData(ProfileHost host, Json document, bool connected);
  ~UserData() override;

  // --- Loading and saving

  static std::filesystem::path GetPath(platform::IFiles& files, bool connected);

  // Whether the profile belongs to a signed-in account.
  bool Connected() const { return connected_; }
  void SetConnected(bool connected) { connected_ = connected; }
  // Whether this load gave the welcome coins.
  bool WelcomePackJustGiven() const { return welcomePackJustGiven_; }

  // Saves a dirty profile, and says whether it did. After a failure it stays dirty, to be tried again.
  bool Write();
  bool FlushImmediate();
  // These write one file, dirty or not, and leave the save count alone.
  bool OverwriteConnected();
  bool OverwriteDefault();
  // While the account is being deleted, and once it has been, the profile is written nowhere.
  bool IsSavingSuspended() const { return isSavingSuspended_; }
  void SetSavingSuspended(bool suspended) { isSavingSuspended_ = suspended; }

  // Whether the profile has had its one copy to the cloud backup.
  bool IsBackupMarked() const;
  void SetIsBackupMarked(bool marked);
  void RemoveExperimentsKeys();
  std::string ToString() const;

  // --- Plain values

#define PROFILE_VALUE(Type, Name, key, fallback) \
  Type Name() const;                             \
  void Set##Name(const Type& value);
#include "data/profile/plain_values.inc"

  // --- Observable values: Value(), SetValue(value), and all that an Observable can do

  using Flag = CustomReactiveProperty<bool>;
  using Number = CustomReactiveProperty<std::int64_t>;

  Flag GdprAccepted{*this, ProfileKeys::GdprAccepted};
  Flag ADRemovalEnabled{*this, ProfileKeys::ADRemovalEnabled};
  Flag CollectiblesUnlocked{*this, ProfileKeys::CollectiblesUnlocked};
  Flag LeaderboardUnlocked{*this, ProfileKeys::LeaderboardUnlocked};
  Flag TeamUnlocked{*this, ProfileKeys::TeamUnlocked};
  Flag LeaderboardNotificationsEnableRequired{*this, ProfileKeys::LeaderboardNotificationsEnableRequired};
  Flag CollectionNotificationsEnableRequired{*this, ProfileKeys::CollectionNotificationsEnableRequired};
  Number MainTutorialStep{*this, ProfileKeys::MainTutorialStep};
  Number DailyTutorialStep{*this, ProfileKeys::DailyTutorialStep};
  Number PiggyBankCurrentAmount{*this, ProfileKeys::PiggyBankCurrentAmount};
  Number LastPlayedMainLevel{*this, ProfileKeys::LastPlayedMainLevel};
  // Changed by the two Unlock operations only. The expert level is -1 before expert mode.
  const Number& HighestUnlockedMainLevel = highestUnlockedMainLevel_;
  const Number& HighestUnlockedExpertLevel = highestUnlockedExpertLevel_;

  // --- Levels

  std::int64_t HighestUnlockedLevel() const;
  // An empty slot gives a save of hash 0, dated `puzzleDate`.
  GameSave GetSaveData(GameSaveType slot, DateTime puzzleDate) const;
  void SetSaveData(const GameSave& save);
  // Each of these three also empties its slot.
  void UnlockMainLevel(std::int64_t level);
  void UnlockExpertLevel(std::int64_t level);
  void CompleteDailyLevel(std::int64_t level);

  // --- Words, counted apart for each language

  // Every distinct word ever found; nothing before the first is stored.
  std::optional<CodedWordList> GetFoundCodedWordsDataAsList(data::Language language) const;
  std::optional<CodedWordSet> GetFoundCodedWordsDataAsHashSet(data::Language language) const;
  std::optional<std::set<std::string>> GetFoundWordsData(data::Language language) const;
  void SetFoundCodedWordsData(data::Language language, std::span<const CodedWord> words);
  void SetFoundCodedWordsData(data::Language language, const CodedWordSet& words);
  void SetFoundWordsData(data::Language language, const std::string& archive);

  std::int64_t GetTotalFoundWordCount(data::Language language) const;
  void SetTotalFoundWordCount(data::Language language, std::int64_t count);
  void SetPendingFoundWordCount(data::Language language, std::int64_t count);
  int GetBonusWordsTotalCount(data::Language language) const;
  void SetBonusWordsTotalCount(data::Language language, std::int64_t count);
  int GetBonusWordsInLevelCount(data::Language language) const;
  void SetBonusWordsInLevelCount(data::Language language, std::int64_t count);
  // Towards the next reward, in all languages together; never below 0.
  std::int64_t PendingBonusWordsFound() const;
  void SetPendingBonusWordsFound(std::int64_t count);

  // --- The watering can: locked, then unlocked, then explained, then drained

  bool WateringCanUnlocked() const;
  void SetWateringCanUnlocked(bool unlocked);
  bool WateringCanTutoDone() const;
  void SetWateringCanTutoDone(bool done);
  bool WateringCanDrained() const;
  void SetWateringCanDrained(bool drained);
  // The stock of cans. Using the last one marks the can drained.
  std::int64_t Item5Balance() const;
  void SetItem5Balance(std::int64_t balance);

  // --- Settings

  // Whether the player has chosen a language.
  bool ChangedLocale() const;
  void ResetPreferredLocale();
  // The code of the chosen language, or else of the device's.
  std::string Language() const;
  bool HasGdprBeenSeen() const;

  // --- Dates

  // In universal time.
  DateTime LastHintSaleStartingDateTime() const;
  void SetLastHintSaleStartingDateTime(DateTime date);
  // Starts a sale now.
  void ResetLastHintSaleStartingDate();
  // These two keep only the day, and are 2022-01-01 until set.
  DateTime LastDayPlayed() const;
  void SetLastDayPlayed(DateTime date);
  DateTime LastRegisteredEventDate() const;
  void SetLastRegisteredEventDate(DateTime date);

  // --- Tournaments, cards and avatars

  std::string LastSeenLeaderboardEvent() const;
  // A new id also adds one to NbLeaderboardSeen.
  void SetLastSeenLeaderboardEvent(const std::string& eventId);

  std::string AvatarCount() const override;
  void SetAvatarCount(const std::string& record) override;
  std::string LastKnownAvatar() const override;
  void SetLastKnownAvatar(const std::string& avatar) override;
  std::string CollectiblesItemCount() const override;
  void SetCollectiblesItemCount(const std::string& record) override;
  void EndDraw() override;

  // The collection's first format, which is only read to be converted.
  std::int64_t GetCollectibleCount(std::string_view cardId) const;
  bool GetCollectibleRewardConsumed(std::string_view cardId) const;
  // `keyPrefix` is ProfileKeys::CollectibleCount or CollectibleRewardConsumed. Leaves a clean profile clean.
  void DeleteOldCollectibleData(std::string_view keyPrefix, std::string_view cardId);

 private:
  void SetMinimalData();
  void CheckConsecutiveDaysPlayed();
  void StartNextLevel(GameSaveType slot);

  ProfileHost host_;
  ProfileFile defaultFile_{host_.Files, false};
  ProfileFile connectedFile_{host_.Files, true};
  Number highestUnlockedMainLevel_{*this, ProfileKeys::HighestUnlockedMainLevel};
  Number highestUnlockedExpertLevel_{*this, ProfileKeys::HighestUnlockedExpertLevel, -1};
  bool connected_;
  bool welcomePackJustGiven_ = false;
  bool isSavingSuspended_ = false;
};

}  // namespace lorvane::data
