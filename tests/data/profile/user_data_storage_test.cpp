/*
 * Checks how the player's profile is loaded from its JSON files, completed, changed and written
 * back. Reload stands for a new launch: it reads the file again, so changes that were not written
 * are lost. A connected profile has a file of its own next to the default one. The remaining tests
 * break the disk or the file and check that progress is kept, that play goes on and that each
 * problem is logged without repetition.
 */
#include <gmock/gmock.h>

#include "support/data/test_profile.h"
#include "support/engine/loop_test.h"

namespace lorvane::data {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::SizeIs;

constexpr const char* DefaultFile = "user-defaults.json";
constexpr const char* ConnectedFile = "user-connected.json";
constexpr const char* CorruptFile = "user-defaults.json.corrupt";

class ProfileStorage : public LoopTest {
 protected:
  void LaunchWith(std::string_view fileText) {
    Files.Write(DefaultFile, fileText);
    Profile.Reload();
  }

  Json Stored() const { return Json::Parse(Files.Read(DefaultFile)); }

  TestProfile Profile;
  // Refers into Profile, which therefore has to be declared first.
  platform::IFiles& Files = Profile.System.Files;
};

TEST_F(ProfileStorage, AFirstLaunchMakesANewPlayer) {
  // The clock must be set before the reload, since the day of play is worked out on loading.
  Profile.System.Time.SetNow({2022, 1, 11, 23, 30});
  Profile.Reload();
  EXPECT_TRUE(Profile->WelcomePackJustGiven());
  EXPECT_THAT(Profile->UserId(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  EXPECT_TRUE(Profile->Write());

  // January 11 is ten days after January 1, 2022, and half past eleven at night does not round the
  // day up to 11. The first write stores a save count of 0.
  EXPECT_EQ(Stored(), (Json::Object{{"vantor.app.user_id", Profile->UserId()},
                                    {"vantor.qorb.version", 11},
                                    {"vantor.qorb.account_balance", 200},
                                    {"cdp", 1},
                                    {"ldp", 10},
                                    {"save_count", 0},
                                    {"AppVersion", "1.2.3"}}));
}

TEST_F(ProfileStorage, ALaterLaunchKeepsEverythingEvenWhatItDoesNotKnow) {
  // A balance of 0 is a real value and must not be topped up with the welcome gift. The older
  // version number stays, and so does the unknown key.
  LaunchWith(R"({"vantor.qorb.account_balance": 0, "vantor.qorb.version": 9, "future": {"ratio": 0.5}})");
  EXPECT_FALSE(Profile->WelcomePackJustGiven());
  Profile->SetCreditedTransactionIds({"a", "b"});
  // This score needs more than 32 bits.
  Profile->SetDailyPuzzleCalendarScores({1LL << 61, 0});
  Profile->SetDailyPuzzleLastCompletedPuzzleDate({2024, 3, 7});
  Profile->Write();

  Profile.Reload();

  EXPECT_EQ(Profile->AccountBalance(), 0);
  EXPECT_EQ(Profile->Version(), 9);
  EXPECT_THAT(Profile->CreditedTransactionIds(), ElementsAre("a", "b"));
  EXPECT_THAT(Profile->DailyPuzzleCalendarScores(), ElementsAre(1LL << 61, 0));
  EXPECT_EQ(Profile->DailyPuzzleLastCompletedPuzzleDate(), DateTime(2024, 3, 7));
  EXPECT_EQ(Stored()["future"]["ratio"], 0.5);
}

TEST_F(ProfileStorage, CountsConsecutiveDaysByTheCalendar) {
  // Twenty minutes across midnight count as a new day, while a second launch on March 3 does not.
  // Setting the clock back to March 1 keeps the count at 3 but becomes the last day played, so
  // March 3 then follows a gap and starts again at 1.
  const std::pair<DateTime, int> launches[] = {{{2026, 3, 2, 23, 50}, 1}, {{2026, 3, 3, 0, 10}, 2},
                                               {{2026, 3, 3, 23, 0}, 2},  {{2026, 3, 4, 23, 59}, 3},
                                               {{2026, 3, 1, 12}, 3},     {{2026, 3, 3, 12}, 1}};
  for (const auto& [now, days] : launches) {
    Profile.System.Time.SetNow(now);
    Profile.Reload();
    EXPECT_EQ(Profile->ConsecutiveDaysPlayed(), days) << now.ToString();
    // The next reload reads the file, so the day has to be written first.
    Profile->Write();
  }
}

TEST_F(ProfileStorage, WritesOnlyWhenSomethingAskedForIt) {
  Profile->SetCollectiblesCount("old");
  Profile->Write();
  // These two removals change the data without asking for a write, so the next Write has nothing
  // to do.
  Profile->RemoveExperimentsKeys();
  Profile->DeleteSaveKey(ProfileKeys::CollectiblesCount);
  EXPECT_FALSE(Profile->Write());

  // Setting the balance to the value it already has still asks for a write.
  Profile->SetAccountBalance(Profile->AccountBalance());
  EXPECT_TRUE(Profile->Write());
  Profile->RemoveKey(UserData::CoinsKey);
  EXPECT_TRUE(Profile->Write());
  EXPECT_TRUE(Profile->FlushImmediate());
  // Four writes took place, counted from 0. The last was forced by FlushImmediate although nothing
  // had changed.
  EXPECT_EQ(Stored()["save_count"], 3);
  // The key deleted quietly above disappeared with the next write that took place.
  EXPECT_FALSE(Stored().Contains("collectibles_count"));
}

TEST_F(ProfileStorage, ACloudProfileIsCompletedAndWrittenToBothFiles) {
  UserData cloud(Profile.Host(), Json::Object{{"expert_main_level", 2100}, {"ld_8b_2", 1}}, true);
  cloud.RemoveExperimentsKeys();
  cloud.EndDraw();

  // The connected profile also goes to the default file, byte for byte.
  EXPECT_EQ(Files.Read(ConnectedFile), Files.Read(DefaultFile));
  Profile.Reload(true);
  EXPECT_EQ(Profile->HighestUnlockedLevel(), 2100);
  // The cloud data had no balance, so the starting 200 was filled in. No user id is made up for
  // it.
  EXPECT_EQ(Profile->AccountBalance(), 200);
  EXPECT_EQ(Profile->UserId(), "");
  EXPECT_FALSE(Profile->HasKey("ld_8b_2"));
}

TEST_F(ProfileStorage, AFullDiskLosesNothingAndIsLoggedOnce) {
  Profile->Write();
  const Json before = Stored();
  Profile.System.Faults.Set("files", "full");
  Profile->SetAccountBalance(999);

  // Each frame tries again because the change is still waiting, but the log gets one error and not
  // five.
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(Profile->Write());
  EXPECT_EQ(Stored(), before);
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));

  Profile.System.Faults.Set("files", "off");
  // The waiting change is written without being set again. Failed attempts did not raise the save
  // count, which moves from 0 to 1.
  EXPECT_TRUE(Profile->Write());
  EXPECT_EQ(Stored()["vantor.qorb.account_balance"], 999);
  EXPECT_EQ(Stored()["save_count"], 1);
}

TEST_F(ProfileStorage, TheDefaultFileKeepsTheProgressWhenTheConnectedOneCannotBeWritten) {
  Profile.Reload(true);
  // A directory that is not empty now stands where the connected file should go, so no file can
  // take its place.
  std::filesystem::create_directories(UserData::GetPath(Files, true) / "in-the-way");
  Profile->SetAccountBalance(999);

  EXPECT_FALSE(Profile->Write());

  // The profile stays dirty so that a later write can try the connected file again.
  EXPECT_TRUE(Profile->IsDirty());
  EXPECT_EQ(Stored()["vantor.qorb.account_balance"], 999);
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
}

TEST_F(ProfileStorage, ADamagedFileIsKeptAsideAndPlayStartsAfresh) {
  // The first text breaks off in the middle of a key. The second is valid JSON, but not an object;
  // it is set aside as well, without an error.
  const std::pair<std::string, std::size_t> textsAndErrors[] = {{R"({"cdp": 4, "ld)", 2}, {"[1]", 0}};
  for (const auto& [text, errors] : textsAndErrors) {
    LaunchWith(text);
    Profile->Write();

    EXPECT_EQ(Files.Read(CorruptFile), text);
    EXPECT_EQ(Profile->AccountBalance(), 200);
    // Unlike a first launch, a fresh start after damage gives no new user id.
    EXPECT_EQ(Profile->UserId(), "");
    EXPECT_THAT(Log.TakeErrors(), SizeIs(errors));
  }

  LaunchWith("");
  // An empty file has nothing worth keeping, so it must not replace the copy set aside earlier.
  EXPECT_EQ(Files.Read(CorruptFile), "[1]");
  EXPECT_EQ(Profile->UserId(), "");
}

// A number with a decimal point is no other kind where an integer is asked for: it counts by its whole part.
TEST_F(ProfileStorage, AValueOfTheWrongKindReadsAsItsDefaultAndIsLoggedOnce) {
  // The kinds are strict in both directions: 0 is not a boolean and true is not a number. -2.9 is
  // cut to -2, and 1e300 has no place in an integer, so it gives the default.
  LaunchWith(R"({"ldp": "x", "expert_main_level": 1.5, "letter_hint_is_locked": 0, "lsc": -2.9,
                 "daily_calendar_scores": [7, "x", 9.5], "last_played_daily_puzzle_levels": 3,
                 "piggybank_current_amount": 1e300, "vantor.qorb.item_2_balance": true})");
  // Reading twice shows that the second read of a bad value logs nothing more.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(Profile->ConsecutiveDaysPlayed(), 1);
    EXPECT_EQ(Profile->HighestUnlockedExpertLevel.Value(), 1);
    EXPECT_EQ(Profile->NbLeaderboardSeen(), -2);
    EXPECT_TRUE(Profile->LetterHintIsLocked());
    EXPECT_THAT(Profile->DailyPuzzleCalendarScores(), ElementsAre(7, 0, 9));
    EXPECT_THAT(Profile->LastPlayedDailyPuzzleLevels(), ElementsAre());
    EXPECT_EQ(Profile->PiggyBankCurrentAmount.Value(), 0);
    EXPECT_EQ(Profile->Item2Balance(), 0);
  }
  // The two texts, the 0, the 3, the 1e300 and the true each count once; the numbers with a
  // fraction log nothing.
  EXPECT_THAT(Log.TakeErrors(), SizeIs(6));
}

TEST_F(ProfileStorage, HugeNumbersDoNoHarm) {
  LaunchWith(R"({"ldp": 2147483647, "daily_last_completed_puzzle_date": -9223372036854775808,
                 "lsc": 4294967298})");
  // The launch has replaced the impossible stored day with today.
  EXPECT_EQ(Profile->LastDayPlayed(), Profile.System.Time.Today());
  EXPECT_EQ(Profile->DailyPuzzleLastCompletedPuzzleDate(), DateTime());
  // 4294967298 is 2 to the power of 32 plus 2, and the low 32 bits leave 2.
  EXPECT_EQ(Profile->NbLeaderboardSeen(), 2);
}

}  // namespace
}  // namespace lorvane::data
