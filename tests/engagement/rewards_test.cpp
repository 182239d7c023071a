/*
 * Checks when a returning player is welcomed and which update reward is due. The date and list
 * rules are tested as plain functions on fixed values, while the fixture installs both features in
 * the game to test the controller and the popup.
 */
#include <gmock/gmock.h>

#include "data/dates/chrono.h"
#include "engagement/update_reward/update_reward_controller.h"
#include "engagement/update_reward/update_reward_list.h"
#include "engagement/welcome_back/welcome_back_controller.h"
#include "engagement/welcome_back/welcome_back_popup.h"
#include "support/hud/hud_test.h"

namespace lorvane::engagement {
namespace {

using testing::IsEmpty;
using enum UpdateRewardData::DeviceType;

class RewardsTest : public hud::HudTest {
  void Install(Container& container) override {
    WelcomeBackInstaller(container);
    UpdateRewardInstaller(container);
  }
};

TEST(WelcomeBack, IsDueFromMidnightOfTheConfiguredDay) {
  const std::int64_t lastDay = data::Chrono::ToDays({2026, 3, 2});
  const DateTime weekLater{2026, 3, 9};
  // The stored day is 2 March, so seven days of absence end at midnight on 9 March; one second
  // earlier is still too soon.
  EXPECT_FALSE(IsWelcomeBackDue(lastDay, 7, weekLater - 1s));
  EXPECT_TRUE(IsWelcomeBackDue(lastDay, 7, weekLater));
  EXPECT_FALSE(IsWelcomeBackDue(0, 7, weekLater)) << "the first run";
  // With no days of absence asked for, every check from the stored day's midnight on is a welcome back; a
  // check late in the day stores the next day, whose midnight is still ahead.
  EXPECT_TRUE(IsWelcomeBackDue(lastDay, 0, DateTime{2026, 3, 2}));
  EXPECT_TRUE(IsWelcomeBackDue(lastDay, 0, weekLater));
  EXPECT_FALSE(IsWelcomeBackDue(lastDay, 0, DateTime{2026, 3, 2} - 1s));
  // The largest possible number of days must not overflow when combined with the stored day, or
  // the due date would wrap into the past.
  EXPECT_FALSE(IsWelcomeBackDue(lastDay, std::numeric_limits<std::int64_t>::max(), weekLater));
}

TEST(UpdateRewards, TheFirstEntryThatIsNewAndCurrentOrForcedIsDue) {
  // The current index is 7. From 4, entry 5 is new but neither current nor forced, so the forced 6
  // is due. From 6, entry 7 is for another device and 8 is taken; from 8 nothing newer is left.
  const UpdateRewardList list{7, {{5}, {6, true}, {7, false, IOS}, {8, false, Android}}};
  EXPECT_EQ(list.FirstDue(4).value().UpdateIndex, 6);
  EXPECT_EQ(list.FirstDue(6).value().UpdateIndex, 8);
  EXPECT_FALSE(list.FirstDue(8));
}

TEST_F(RewardsTest, APlayerInTheTutorialGetsNoneOfTheUpdatesSoFar) {
  StartAtHome();
  EXPECT_FALSE(Get<UpdateRewardController>().Check());
}

TEST_F(RewardsTest, AWelcomeWithoutAGiftPaysNothingAndCloses) {
  StartAtHome();
  auto& popup = Get<WelcomeBackPopupFlowEntity>();
  popup.DisplayPopup(50);
  Settle();
  EXPECT_FALSE(Shows("gifts/cans"));
  Choose("collect");
  ASSERT_TRUE(StepUntil([&] { return Popups().empty(); }));
  // Coins are counted after the first popup has closed, so the comparison below covers just the
  // second call, which has no gift to show and logs an error.
  const int coins = Coins();

  popup.Display();
  Settle();
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Coins(), coins);
  EXPECT_THAT(Log.TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace lorvane::engagement
