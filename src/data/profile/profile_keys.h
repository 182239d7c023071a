// The keys under which the profile stores its values. See also retired_keys.h.
#pragma once

#include <string_view>

namespace lorvane::data::ProfileKeys {

using Key = const std::string_view;

// Turns each row of the table into a constant that holds its key. The type and the fallback are
// not needed here.
#define PROFILE_VALUE(Type, Name, key, fallback) inline constexpr Key Name = key;
#include "data/profile/plain_values.inc"

// The observable values.
inline constexpr Key GdprAccepted = "vantor.app.gdpr_accepted";
inline constexpr Key ADRemovalEnabled = "vantor.qorb.ad_removal_enabled";
inline constexpr Key HighestUnlockedMainLevel = "vantor.qorb.highest_unlocked_main_level";
// UserData reads this as -1 when it is missing, where the other numbers of this group read as 0.
inline constexpr Key HighestUnlockedExpertLevel = "expert_main_level";
inline constexpr Key LastPlayedMainLevel = "last_played_main_level";
inline constexpr Key CollectiblesUnlocked = "collectibles_unlocked";
inline constexpr Key LeaderboardUnlocked = "leaderboard_unlocked";
inline constexpr Key TeamUnlocked = "team_unlocked";
inline constexpr Key LeaderboardNotificationsEnableRequired = "leaderboard_notifs_enable_required";
inline constexpr Key CollectionNotificationsEnableRequired = "collection_notifs_enable_required";
inline constexpr Key MainTutorialStep = "main_tutorial_step";
inline constexpr Key DailyTutorialStep = "daily_tutorial_step";
inline constexpr Key PiggyBankCurrentAmount = "piggybank_current_amount";

// The puzzles in progress.
inline constexpr Key MainSaveSlot = "vantor.qorb.highest_unlocked_main_level_save_data";
// Not the retired "vantor.qorb.daily_level_save_data", which old profiles may still hold.
inline constexpr Key DailySaveSlot = "daily_puzzle_save_data";
inline constexpr Key ExpertSaveSlot = "expert_main_level_save_data";

// Values with a rule of their own.
inline constexpr Key WateringCanState = "watering_can_state";
// Tied to the watering can's state: UserData marks the can drained when the last one is used, so
// change the stock through its setter and not by key.
inline constexpr Key Item5Balance = "vantor.qorb.item_5_balance";
// One count for all languages, so it is a whole key, unlike the bonus word keys below.
inline constexpr Key PendingBonusWordsFound = "pending_bonus_words_found";
// UserData's setter also counts a new event, which a direct write to this key would skip.
inline constexpr Key LastSeenLeaderboardEvent = "last_seen_leaderboard_event";
inline constexpr Key LastDayPlayed = "ldp";
// The ending is part of the stored name. With another key, existing profiles would read as
// 2022-01-01 again.
inline constexpr Key LastRegisteredEventDate = "last_registered_event_date_2";

// The records of the card and avatar collections.
inline constexpr Key CollectiblesItemCount = "collectibles_item_count";
// The avatar feature owns the format of this text and the next, and reaches them through
// IAvatarUserDataSerialized.
inline constexpr Key AvatarCount = "avatars_count";
inline constexpr Key LastKnownAvatar = "avatars_selected";

// Followed by a language code.
inline constexpr Key FoundWordsData = "found_words_data.";
// Not a whole key: with the code "en" it becomes "pending_found_word_count.en".
inline constexpr Key PendingFoundWordCount = "pending_found_word_count.";
inline constexpr Key TotalFoundWordCount = "total_found_word_count.";
inline constexpr Key BonusWordsTotalCount = "bonus_words_total_count.";
inline constexpr Key BonusWordsInLevelCount = "bonus_words_in_level_count.";

// Followed by a card's id: the collection's first format.
inline constexpr Key CollectibleCount = "collectible_count.";
// UserData reads this one as a flag and the count above as a number.
inline constexpr Key CollectibleRewardConsumed = "collectible_reward_consumed.";

}  // namespace lorvane::data::ProfileKeys
