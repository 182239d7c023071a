/*
 * Checks the easing functions and the curves built from keys that use them, at fixed points and
 * over fine steps.
 */
#include "engine/animation/ease.h"

#include <gtest/gtest.h>

#include "engine/animation/keyframe_curve.h"

namespace lorvane {
namespace {

TEST(Ease, EachGoesFromZeroToOneWithoutAJump) {
  constexpr int Steps = 1000;
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    const auto at = [ease](int step) {
      return Eased(static_cast<Ease>(ease), static_cast<float>(step) / Steps);
    };
    for (int step = 0; step < Steps; ++step)
      ASSERT_NEAR(at(step), at(step + 1), 0.02) << ease << " at " << step;
  }
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
  EXPECT_LT(Eased(Ease::Accelerate, 0.5f), Eased(Ease::Decelerate, 0.5f));
}

TEST(KeyframeCurve, PassesThroughItsKeysAndIsFlatOutsideThem) {
  // The keys are given out of order. A key's ease shapes the stretch that leads to it: halfway
  // from 1 to 2, Accelerate has covered a quarter of the way from 8 to 0, which gives 6.
  const KeyframeCurve curve{{2, 0, Ease::Accelerate}, {0, 4}, {1, 8, Ease::Linear}};
  const std::pair<float, float> cases[] = {{-1, 4}, {0.25f, 5}, {1, 8}, {1.5f, 6}, {9, 0}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  EXPECT_EQ(KeyframeCurve().Evaluate(1), 0);
}

}  // namespace
}  // namespace lorvane
