/*
 * Checks how a score is placed on a bar of four chests, both when it is set at once and when a
 * gain is animated.
 */
#include "presentation/controls/reward_bar.h"

#include <array>

#include "presentation/controls/partially_hidden_progress_bar_behaviour.h"
#include "support/presentation/kit_test.h"

namespace lorvane::presentation {
namespace {

RewardBar BuildBar(Kit& kit) { return AddRewardBar(kit.View().Body(), "items/cup", 4); }

using RewardBarTest = KitTest;

TEST_F(RewardBarTest, AChestsOwnScoreIsAtItsMiddleAndASmallGainStillMovesTheBar) {
  const RewardBar bar = Show(BuildBar);
  const std::array targets{10, 30, 50, 68};
  // Scores between two chests are interpolated: 20 is halfway from 10 to 30, so 0.2 + 0.25 / 2 =
  // 0.325. Beyond the last target the bar stays full.
  for (const auto& [score, completion] :
       {std::pair{0, 0.f}, {10, 0.2f}, {20, 0.325f}, {30, 0.45f}, {68, 1.f}, {99, 1.f}}) {
    bar.Init(targets, score);
    EXPECT_NEAR(bar.ProgressBar->Completion(), completion, 1e-4) << score;
    EXPECT_EQ(bar.RewardSteps[1].collectedObject->IsActive(), score >= 30);
    EXPECT_EQ(bar.RewardSteps[1].FxCollected->IsActive(), score < 30);
  }

  // A score of 29 alone would stand at 0.4375. The animation is still at 0.4 after a second, so it
  // starts further back to make one point visible.
  bar.InitAndAnimate(targets, 30, 29);
  Advance(1s);
  EXPECT_NEAR(bar.ProgressBar->Completion(), 0.4f, 0.01);
  Advance(1s);
  EXPECT_FLOAT_EQ(bar.ProgressBar->Completion(), 0.45f);
}

}  // namespace

}  // namespace lorvane::presentation
