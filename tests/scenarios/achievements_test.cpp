/*
 * Plays the game through its screens to check what earns an achievement and what the list of them
 * shows. A scenario prepares a profile just short of a goal, starts at home, does the thing that
 * reaches it, and looks for the unlock entry in the journal. Where cases run in a loop, each ends
 * with Quit so that the next starts a new session. The checks before the deed matter as much as
 * those after it: they show that the achievement was not already given at the start.
 */
#include "backend/achievements/i_games_service_controller.h"
#include "collections/cards/record/collectibles_save.h"
#include "platform/games_service.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "support/scenarios/board.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

class AchievementsScenario : public ScenarioTest {
 protected:
  void OpenList() {
    // Asks the service directly, without going through a menu, then leaves the list half a second
    // to appear.
    Get<platform::IGamesService>().ShowAchievementsUI();
    Wait(0.5s);
  }
};

TEST_F(AchievementsScenario, TheListShowsWhatWasRestoredAndKeepsItsSecrets) {
  // Level 12 lies past the ten-level mark and short of fifty. The first-level achievement is not
  // made up from the level number; the next scenario earns it by a win.
  PrepareProfile(12);
  StartAtHome();
  OpenList();
  Inspect("achievements");
  EXPECT_FALSE(Shows("first_level/earned"));
  EXPECT_TRUE(Shows("levels_10/earned"));
  EXPECT_FALSE(Shows("levels_50/earned"));

  // The pointer has to be over the list before the wheel turns, or the list would not be what
  // scrolls.
  Game().Move({270, 500});
  Game().Wheel(-40);
  Wait(1s);
  Inspect("achievements_end");
  // The podium's goal stays hidden behind a general text until it is earned, while an ordinary
  // goal is spelled out.
  EXPECT_EQ(TextOf("podium/goal"), "Secret achievement");
  EXPECT_EQ(TextOf("seven_days_in_a_row/goal"), "Play 7 days in a row");

  Tap("Achievements/card/close");
  Wait(0.5s);
  EXPECT_FALSE(Shows("podium/goal"));
}

TEST_F(AchievementsScenario, WinningTheFirstLevelEarnsOne) {
  PrepareProfile(0);
  StartAtHome();
  EnterLevel(*this);
  SolveLevel(*this);
  Wait(10s);
  OpenList();
  EXPECT_TRUE(Shows("first_level/earned"));
}

TEST_F(AchievementsScenario, LevelMilestonesAreEarnedByTheLevelThatReachesThem) {
  // Levels count from 0, so index 9 is the tenth. The profile starts one level earlier, at 8:
  // winning that one must unlock nothing, and winning the next must unlock levels_10.
  for (const auto& [index, achievement] : {std::pair{9, "levels_10"}, {49, "levels_50"}}) {
    SCOPED_TRACE(achievement);
    PrepareProfile(index - 1);
    StartAtHome();
    EnterLevel(*this);
    SolveLevel(*this);
    Wait(10s);
    // Looks for the quoted id alone, so a journal entry of another kind that names the achievement
    // would fail the check too.
    EXPECT_THAT(Journal(fmt::format("\"lorvane.{}\"", achievement)), testing::IsEmpty());
    // The next level follows on the board.
    WaitForView(ViewEntityId::Game);
    SolveLevel(*this);
    Wait(10s);
    // Exactly one entry: the unlock must not be sent twice.
    EXPECT_THAT(Journal(fmt::format("\"unlock\",\"id\":\"lorvane.{}\"", achievement)), testing::SizeIs(1));
    OpenList();
    EXPECT_TRUE(Shows(fmt::format("{}/earned", achievement)));
    Quit();
  }
}

TEST_F(AchievementsScenario, ALongWordOnTheGridEarnsOne) {
  // Levels whose grids hold a word of that length.
  for (const auto& [level, length, achievement] :
       {std::tuple{81, 6U, "six_letter_word"}, {421, 7U, "seven_letter_word"}}) {
    SCOPED_TRACE(achievement);
    PrepareProfile(level);
    StartAtHome();
    EnterLevel(*this);
    const auto words = WordsToFind(*this);
    // Searches by length, through size as the projection. The lengths in the table are unsigned to
    // compare cleanly with it.
    const auto word = std::ranges::find(words, length, &std::string::size);
    // The test has to stop here if no such word exists, because the iterator is dereferenced
    // below.
    ASSERT_NE(word, words.end());
    const std::string earned = fmt::format(R"("unlock","id":"lorvane.{}")", achievement);
    EXPECT_THAT(Journal(earned), testing::IsEmpty());
    TraceWord(*this, *word);
    Wait(1s);
    EXPECT_THAT(Journal(earned), testing::SizeIs(1));
    Quit();
  }
}

TEST_F(AchievementsScenario, TheDailyPuzzleOfAMonthsLastMissingDayEarnsTwo) {
  // The last day of March, so today's puzzle can be the one that completes the month. Solving it
  // earns the daily achievement and the monthly one together.
  Options.Now = {2026, 3, 31, 10, 0, 0};
  // With ads removed, no interstitial comes between the taps and the views that are waited for.
  PrepareProfile(100, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  StartAtHome();
  Game().Option("NearlyCompleteDailyPuzzles");
  Tap("tiles/daily");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  Tap("actions/play");
  WaitForView(ViewEntityId::Game);
  SolveLevel(*this);
  WaitForView(ViewEntityId::DailyEndOfGame);
  for (const char* achievement : {"daily_challenge", "full_month"}) {
    EXPECT_THAT(Journal(fmt::format(R"("unlock","id":"lorvane.{}")", achievement)), testing::SizeIs(1))
        << achievement;
  }
}

TEST_F(AchievementsScenario, TheTenthTournamentEarnsOne) {
  // This date falls in ISO week 10, the week after the last event seen, W09. The event is
  // therefore new, and the count of tournaments seen goes from 9 to 10.
  Options.Now = {2026, 3, 6, 10, 0, 0};
  PrepareProfile(60, [](data::UserData& profile) {
    profile.SetLastSeenLeaderboardEvent("tournament-2026-W09");
    profile.SetNbLeaderboardSeen(9);
  });
  // The season and its period begin at negative offsets and end at positive ones, so both are
  // already open. The file is written before the setting that names it.
  WriteFile("seed.json", *Json::TryParse(R"({"seasons": [{"id": 7, "type": "individual", "start": -3600,
      "end": 86400, "periods": [{"id": 1, "start": -60, "end": 36000, "reward": 1}]}]})"));
  SetSettings({{"server_seed", "seed.json"}});
  // This week's announcement counts the tenth tournament seen; playing in it earns the achievement.
  WaitForPopup("LeaderboardEvent");
  Tap("EventPopup/card/close");
  StartAtHome();
  const std::string earned = R"("unlock","id":"lorvane.tournaments_10")";
  EXPECT_THAT(Journal(earned), testing::IsEmpty());
  auto& tournament = Get<screens::LeaderBoardController>();
  WaitFor("the tournament",
          [&] { return tournament.CurrentInfo().State == contracts::LeaderboardState::NotInGroup; });
  // Seeing the announcement has earned nothing so far. The diamonds take the player from
  // NotInGroup to InGroup, and the unlock is looked for after that.
  CollectDiamonds(*this, 3);
  WaitFor("the group",
          [&] { return tournament.CurrentInfo().State == contracts::LeaderboardState::InGroup; });
  Wait(1s);
  EXPECT_THAT(Journal(earned), testing::SizeIs(1));
  EXPECT_EQ(Profile().NbLeaderboardSeen(), 10);
}

TEST_F(AchievementsScenario, ClaimingACompleteCategoryEarnsTheMilestoneItReaches) {
  // The first number is how many categories were claimed earlier; claiming flowers adds one, so 4
  // becomes 5 and 49 becomes 50.
  for (const auto& [before, achievement] :
       {std::pair{0, "first_category"}, {4, "categories_5"}, {19, "categories_20"}, {49, "categories_50"}}) {
    SCOPED_TRACE(achievement);
    PrepareProfile(20, [&](data::UserData& profile) {
      profile.CollectiblesUnlocked.SetValue(true);
      profile.SetNewCollectiblesConverted(true);
      profile.SetCollectibleUnclaimedRewardCount(1);
      collections::CollectiblesSave save(profile);
      // Saved without IsRewarded, unlike the ones below, so its reward is still there to be
      // tapped.
      save.CreateCategoryItem({"flowers", 0, {-1, -1, -1, -1}}, /*write=*/true);
      // Categories claimed before, whichever they are: only their number counts.
      for (int i = 1; i <= before; ++i) {
        save.CreateCategoryItem({fmt::format("claimed-{}", i), i, {-1, -1, -1, -1}, /*IsRewarded=*/true},
                                /*write=*/true);
      }
    });
    StartAtHome();
    // Cleared so that no popup about revealed categories stands between the tile and the
    // collection.
    Profile().SetIsCollectionCategoriesRevealedOrUnlockedPopupRequired(false);
    // The closing quote is part of the search: without it, categories_5 would also match
    // categories_50.
    const std::string earned = fmt::format(R"("unlock","id":"lorvane.{}")", achievement);
    EXPECT_THAT(Journal(earned), testing::IsEmpty());
    Tap("tiles/collection");
    WaitForView(ViewEntityId::Collection);
    Tap("flowers/heading/reward");
    WaitForPopup("CollectionCategoryReward");
    Tap("card/collect");
    WaitForView(ViewEntityId::Collection);
    EXPECT_THAT(Journal(earned), testing::SizeIs(1));
    Quit();
  }
}

TEST_F(AchievementsScenario, PlayingOnSevenDaysInARowEarnsOne) {
  PrepareProfile(3);
  // Counts afresh on each call, over the journal as it stands, so an unlock on an earlier day
  // would show at once.
  const auto earned = [&] { return Journal(R"("unlock","id":"lorvane.seven_days_in_a_row")").size(); };
  for (int day = 1; day <= 7; ++day) {
    StartAtHome();
    Wait(1s);
    EXPECT_EQ(earned(), day == 7 ? 1U : 0U) << "day " << day;
    // Leaves the game and lets a day go by, so the next start falls on the following day. The
    // achievement must come on the seventh start and not before.
    Quit(24h);
  }
}

TEST_F(AchievementsScenario, APlayerWhoDeclinedCanSignInFromTheSideMenu) {
  // The silent sign-in at the start fails this way, which leaves the entry in the side menu.
  // Choosing it signs the player in, and the entry goes away.
  SetSettings({{"games_silent_sign_in", "canceled"}});
  PrepareProfile(3);
  StartAtHome();
  ChooseInSideMenu(*this, "games");
  EXPECT_TRUE(Get<backend::IGamesServiceController>().Authenticated());
  EXPECT_FALSE(Shows("actions/games"));
}

}  // namespace
}  // namespace lorvane
