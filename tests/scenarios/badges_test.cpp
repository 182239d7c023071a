/*
 * Opens the badge screen twice from home, first with its tutorial and then without, and checks
 * which badges a total of 500 bonus words has turned on.
 */
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using BadgesScenario = ScenarioTest;

TEST_F(BadgesScenario, TheScreenIsExplainedOnceAndShowsWhatTheTotalHasEarned) {
  PrepareProfile(14, [](data::UserData& profile) {
    profile.SetBadgeOverviewExplained(false);
    profile.SetBadgesCountConverted(true);
    profile.SetBonusWordsTotalCount(data::Language::En, 500);
    // The French total must stay out of the count: the screen shows 500, not 9500.
    profile.SetBonusWordsTotalCount(data::Language::Fr, 9000);
  });
  StartAtHome();
  Tap("badges");
  WaitForPopup("BadgeTutorial");
  Inspect("badges_tutorial");
  EXPECT_FALSE(Profile().BadgeOverviewExplained());
  Tap("card/ok");
  WaitForView(ViewEntityId::Badges);
  Wait(0.5s);
  Inspect("badges");

  EXPECT_EQ(TextOf("total/count"), "500");
  EXPECT_EQ(TextOf("rank_4/name"), "Legend");
  // The milestone equals the total, so reaching 500 exactly is enough to earn the badge.
  EXPECT_EQ(TextOf("rank_2/badges/badge_2/milestone/value"), "500");
  EXPECT_FALSE(Shows("rank_1/badges/badge_3/off"));
  EXPECT_FALSE(Shows("rank_2/badges/badge_2/off"));
  EXPECT_TRUE(Shows("rank_2/badges/badge_3/off"));
  EXPECT_TRUE(Shows("rank_3/badges/badge_1/off"));

  Back();
  WaitForView(ViewEntityId::Home);
  Tap("badges");
  WaitForView(ViewEntityId::Badges);
}

}  // namespace
}  // namespace lorvane
