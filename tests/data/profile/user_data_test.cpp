/*
 * Checks how a player's saves, counters, settings and dates are kept in a key-value profile. The
 * tests change the profile through its typed setters, then compare either the matching getters or
 * the raw values under their keys. Raw comparisons pin key names and units, since data already
 * stored has to stay readable. The fixture's wrapper adds what a test needs around the profile:
 * reloading it and setting the clock.
 */
#include "data/profile/user_data.h"

#include <gmock/gmock.h>

#include "data/profile/profile_properties.h"
#include "data/profile/retired_keys.h"
#include "support/data/test_profile.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"

namespace lorvane::data {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::SizeIs;

class UserDataTest : public LoopTest {
 protected:
  // The arrow reaches the user data itself, while the dot reaches the wrapper, which offers Reload
  // and the clock.
  TestProfile Profile;
};

TEST(ProfileKeysTest, NoKeyServesTwice) {
  // A multiset keeps duplicates, so a key present both among the live values and in a retired list
  // counts 2 and fails. Reusing a retired key would let old stored data be read as a new value.
  std::multiset<std::string_view> keys{
#define PROFILE_VALUE(Type, Name, key, fallback) key,
#include "data/profile/plain_values.inc"
  };
  keys.insert(ProfileKeys::Unused.begin(), ProfileKeys::Unused.end());
  keys.insert(ProfileKeys::FinishedExperiments.begin(), ProfileKeys::FinishedExperiments.end());
  for (const std::string_view key : keys) EXPECT_EQ(keys.count(key), 1U) << key;
}

TEST_F(UserDataTest, EachSlotKeepsItsPuzzleUntilItsLevelIsCompleted) {
  using enum GameSaveType;
  const DateTime day(2024, 3, 7);
  const auto saveFor = [&](GameSaveType slot) {
    return GameSave(slot, day, 77, {.DiscoveredWords = {2, 0}});
  };
  const std::pair<GameSaveType, void (UserData::*)(std::int64_t)> cases[] = {
      {HighestUnlockedMainLevel, &UserData::UnlockMainLevel},
      {DailyLevelSave, &UserData::CompleteDailyLevel},
      {ExpertMainLevel, &UserData::UnlockExpertLevel}};

  for (const auto& [completed, complete] : cases) {
    // All three slots are refilled for each case, because the case before has emptied one of them.
    for (const auto& [slot, unused] : cases) Profile->SetSaveData(saveFor(slot));
    Profile->SetIncentiveTookInHighestLevel(2);
    std::invoke(complete, *Profile, 0);
    Profile->Write();
    Profile.Reload();

    for (const auto& [slot, unused] : cases) {
      // The completed slot reads back as a save with hash 0, while the other two still hold hash
      // 77 and words 2 and 0.
      EXPECT_EQ(Profile->GetSaveData(slot, day), slot == completed ? GameSave(slot, day, 0) : saveFor(slot));
    }
    // Completing the daily level leaves the 2 set above; unlocking a main or expert level resets
    // it to 0.
    EXPECT_EQ(Profile->IncentiveTookInHighestLevel(), completed == DailyLevelSave ? 2 : 0);
    EXPECT_EQ(Profile->ExpertModeUnlocked(), completed == ExpertMainLevel);
  }
}

TEST_F(UserDataTest, DamagedRecordsReadAsEmpty) {
  Profile->SetValue<std::string>(ProfileKeys::MainSaveSlot, "?");
  Profile->SetFoundWordsData(Language::En, "?");
  EXPECT_EQ(Profile->GetSaveData(GameSaveType::HighestUnlockedMainLevel, {}).PuzzleHash, 0U);
  EXPECT_EQ(Profile->GetFoundCodedWordsDataAsHashSet(Language::En), CodedWordSet{});
  // Damage does not throw: each getter returns its empty result, and the two reads log two errors
  // in total.
  EXPECT_THAT(Log.TakeErrors(), SizeIs(2));
}

TEST_F(UserDataTest, WordsAreKeptApartForEachLanguage) {
  Profile->SetFoundCodedWordsData(Language::De, CodedWordSet{{"bär", Language::De}, {"öl", Language::De}});
  Profile->SetBonusWordsTotalCount(Language::Es, 4);
  Profile->SetPendingBonusWordsFound(-1);

  // The words went in as small letters and come back as capitals, in the order given.
  EXPECT_THAT(Profile->GetFoundWordsData(Language::De), Optional(ElementsAre("BÄR", "ÖL")));
  // A language without stored words gives no list at all, whereas a missing count reads as 0.
  EXPECT_EQ(Profile->GetFoundWordsData(Language::Es), std::nullopt);
  EXPECT_EQ(Profile->Values()["bonus_words_total_count.es"], 4);
  EXPECT_EQ(Profile->GetBonusWordsTotalCount(Language::De), 0);
  EXPECT_EQ(Profile->PendingBonusWordsFound(), 0);
}

TEST_F(UserDataTest, AnObservableValueTellsOfEachChangeOnceItIsStored) {
  // Writing first leaves the profile clean, so the dirty check below depends on SetValue(0) alone.
  Profile->Write();
  // Reads the raw store at the moment of each notification. The recorded 100 proves that the value
  // is stored before observers hear of it; the other order would record -1 again.
  Recorder stored(
      Profile->MainTutorialStep.Select([&] { return Profile->Values()["main_tutorial_step"].Or(-1); }));
  Recorder level(Profile->HighestUnlockedMainLevel);

  // Zero is already the current value, so this neither dirties the profile nor notifies.
  Profile->MainTutorialStep.SetValue(0);
  EXPECT_FALSE(Profile->IsDirty());
  for (int time = 0; time < 2; ++time) {
    Profile->MainTutorialStep.SetValue(100);
    Profile->UnlockMainLevel(12);
  }
  Profile.Reload();

  EXPECT_THAT(stored.Values, ElementsAre(-1, 100));
  EXPECT_THAT(level.Values, ElementsAre(0, 12));
}

TEST_F(UserDataTest, TheWateringCanMovesOnlyBetweenNeighbouringStates) {
  struct Case {
    void (UserData::*Set)(bool);
    bool Value;
    std::array<int, 4> FromEachState;
  };
  // Each array gives the state reached from 0, 1, 2 and 3 in turn. Draining, for example, takes 2
  // to 3 but leaves 0 and 1 alone, and refilling takes 3 back to 2.
  const Case cases[] = {{&UserData::SetWateringCanUnlocked, true, {1, 1, 2, 3}},
                        {&UserData::SetWateringCanUnlocked, false, {0, 0, 0, 0}},
                        {&UserData::SetWateringCanTutoDone, true, {2, 2, 2, 3}},
                        {&UserData::SetWateringCanTutoDone, false, {0, 1, 1, 1}},
                        {&UserData::SetWateringCanDrained, true, {0, 1, 3, 3}},
                        {&UserData::SetWateringCanDrained, false, {0, 1, 2, 2}}};
  for (const Case& c : cases) {
    std::array<int, 4> reached{};
    for (int state = 0; state < 4; ++state) {
      Profile->SetValue(ProfileKeys::WateringCanState, state);
      std::invoke(c.Set, *Profile, c.Value);
      reached[state] = Profile->GetValue<int>(ProfileKeys::WateringCanState);
    }
    EXPECT_EQ(reached, c.FromEachState);
  }
}

TEST_F(UserDataTest, OnlyUsingTheLastCanDrainsIt) {
  // This moves the can from state 0 to 2, the one state from which draining has an effect.
  Profile->SetWateringCanTutoDone(true);
  Profile->SetItem5Balance(-2);
  EXPECT_EQ(Profile->Item5Balance(), -2);
  Profile->SetItem5Balance(3);
  EXPECT_FALSE(Profile->WateringCanDrained());

  // Falling from 3 to -2 stores 0 and drains the can, unlike the first -2, which was kept as
  // given.
  Profile->SetItem5Balance(-2);
  EXPECT_EQ(Profile->Item5Balance(), 0);
  EXPECT_TRUE(Profile->WateringCanDrained());
}

TEST_F(UserDataTest, TheLanguageFollowsTheDeviceUntilOneIsChosen) {
  // Both "auto" and an empty preference fall back to the device's language, here "en".
  for (const auto& [preferred, language] : {std::pair{"auto", "en"}, {"", "en"}, {"de", "de"}}) {
    Profile->SetPreferredLocale(preferred);
    EXPECT_EQ(Profile->Language(), language);
  }
  Profile->ResetPreferredLocale();
  EXPECT_FALSE(Profile->ChangedLocale());
}

TEST_F(UserDataTest, EachTournamentIsCountedOnce) {
  for (const char* eventId : {"a", "a", "b"}) Profile->SetLastSeenLeaderboardEvent(eventId);
  EXPECT_EQ(Profile->NbLeaderboardSeen(), 2);
}

TEST_F(UserDataTest, DatesAreStoredEachFromItsOwnEpoch) {
  // Days count from 1 January 2022 and the hour is dropped, so 3 January at 17:00 is stored as 2
  // and reads back as midnight.
  Profile->SetLastRegisteredEventDate({2022, 1, 3, 17});
  // Stored as 3, although just two whole days have passed since the Unix epoch.
  Profile->SetDailyPuzzleLastCompletedPuzzleDate({1970, 1, 3, 17});
  // The sale date is kept in seconds: one day after the Unix epoch is 86,400.
  Profile.System.Time.SetUtcNow({1970, 1, 2});
  Profile->ResetLastHintSaleStartingDate();

  EXPECT_EQ(Profile->Values()["last_registered_event_date_2"], 2);
  EXPECT_EQ(Profile->Values()["daily_last_completed_puzzle_date"], 3);
  EXPECT_EQ(Profile->Values()["vantor.qorb.last_hint_sale_starting_date"], 86'400);
  EXPECT_EQ(Profile->LastRegisteredEventDate(), DateTime(2022, 1, 3));
}

TEST_F(UserDataTest, PropertiesCanBeReadByName) {
  EXPECT_EQ(ReadProfileProperty(*Profile, "AccountBalance"), Json(200));
  EXPECT_EQ(ReadProfileProperty(*Profile, "Language"), Json("en"));
  EXPECT_EQ(ReadProfileProperty(*Profile, "TeamUnlocked"), Json(false));
  // An unknown name gives no value, which callers can tell apart from a JSON null.
  EXPECT_EQ(ReadProfileProperty(*Profile, "Nothing"), std::nullopt);
}

}  // namespace
}  // namespace lorvane::data
