#include "backend/achievements/i_games_service_controller.h"
#include "platform/games_service.h"
#include "support/scenarios/board.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

class AchievementsScenario : public ScenarioTest {
 protected:
  void OpenList() {
    Get<platform::IGamesService>().ShowAchievementsUI();
    Wait(0.5s);
  }
};

TEST_F(AchievementsScenario, TheListShowsWhatWasRestoredAndKeepsItsSecrets) {
  PrepareProfile(12);
  StartAtHome();
  OpenList();
  Inspect("achievements");
  EXPECT_FALSE(Shows("first_level/earned"));
  EXPECT_TRUE(Shows("levels_10/earned"));
  EXPECT_FALSE(Shows("levels_50/earned"));

  Game().Move({270, 500});
  Game().Wheel(-40);
  Wait(1s);
  Inspect("achievements_end");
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
  for (const auto& [index, achievement] : {std::pair{9, "levels_10"}, {49, "levels_50"}}) {
    SCOPED_TRACE(achievement);
    PrepareProfile(index - 1);
    StartAtHome();
    EnterLevel(*this);
    SolveLevel(*this);
    Wait(10s);
    EXPECT_THAT(Journal(fmt::format("\"lorvane.{}\"", achievement)), testing::IsEmpty());
    // The next level follows on the board.
    WaitForView(ViewEntityId::Game);
    SolveLevel(*this);
    Wait(10s);
    EXPECT_THAT(Journal(fmt::format("\"unlock\",\"id\":\"lorvane.{}\"", achievement)), testing::SizeIs(1));
    OpenList();
    EXPECT_TRUE(Shows(fmt::format("{}/earned", achievement)));
    Quit();
  }
}

TEST_F(AchievementsScenario, PlayingOnSevenDaysInARowEarnsOne) {
  PrepareProfile(3);
  const auto earned = [&] { return Journal(R"("unlock","id":"lorvane.seven_days_in_a_row")").size(); };
  for (int day = 1; day <= 7; ++day) {
    StartAtHome();
    Wait(1s);
    EXPECT_EQ(earned(), day == 7 ? 1U : 0U) << "day " << day;
    Quit(24h);
  }
}

TEST_F(AchievementsScenario, APlayerWhoDeclinedCanSignInFromTheSideMenu) {
  SetSettings({{"games_silent_sign_in", "canceled"}});
  PrepareProfile(3);
  StartAtHome();
  ChooseInSideMenu(*this, "games");
  EXPECT_TRUE(Get<backend::IGamesServiceController>().Authenticated());
  EXPECT_FALSE(Shows("actions/games"));
}

}  // namespace
}  // namespace lorvane
