#include "platform/games_service.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using AchievementsScenario = ScenarioTest;

TEST_F(AchievementsScenario, TheListShowsWhatIsEarnedAndKeepsItsSecrets) {
  PrepareProfile(3);
  StartAtHome();
  auto& service = Get<platform::IGamesService>();
  service.Unlock("lorvane.first_level");
  service.Reveal("lorvane.podium");
  service.ShowAchievementsUI();
  Wait(0.5s);
  Inspect("achievements");
  EXPECT_TRUE(Shows("first_level/earned"));
  EXPECT_FALSE(Shows("levels_10/earned"));
  EXPECT_EQ(TextOf("podium/goal"), "Finish on the podium");
  EXPECT_EQ(TextOf("levels_5000/goal"), "Secret achievement");

  Tap("Achievements/card/close");
  Wait(0.5s);
  EXPECT_FALSE(Shows("first_level/goal"));
}

}  // namespace
}  // namespace lorvane
