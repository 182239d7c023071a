/*
 * Plays the clip that sends icons from a reward to the wallet and checks their timing, their path
 * and the case of a missing reference. The fixture fills in a complete asset; a test changes it
 * first and then calls Flight to put it on a timeline. The path functions are tested separately,
 * without a stage.
 */
#include "presentation/currency/add_currency_clip.h"

#include <gmock/gmock.h>

#include "engine/animation/timeline_player.h"
#include "engine/scene/canvas_group.h"
#include "presentation/currency/flight_path.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

class AddCurrencyClipTest : public StageTest {
 protected:
  AddCurrencyClipTest() {
    // A fixed seed makes the random mid points of the paths the same in each run.
    Services.BindValue(Random(7));
    Camera& camera = Root().Add<Camera>();
    Asset = {.Parent = Root().AddChild("front").SetPosition({40, 40}),
             .StartPoint = Root().AddChild("reward").SetPosition({-100, -200}),
             .EndPoint = Root().AddChild("wallet").SetPosition({300, 800}),
             .StartCamera = camera,
             .EndCamera = camera,
             .ForegroundCamera = camera,
             .Prefab = [](SceneObject& parent) -> Ref<SceneObject> {
               return parent.AddChild("coin").Add<CanvasGroup>().Object();
             },
             .Config = Root().Add<AddCurrencyConfig>()};
    // The last of three icons leaves at 0.2 s and lands at 0.7 s, well within the clip's 5 s.
    Asset.Config->SetNbItems(3);
    Asset.Config->SetTimeBetweenItems(0.1s);
    Asset.Config->SetDurationForOneItem(0.5s);
  }

  TimelinePlayer& Flight() {
    return Root().Add<TimelinePlayer>(
        Timeline().Clip(Root(), std::make_shared<AddCurrencyPlayableBehaviour>(Asset), 5s));
  }

  AddCurrencyAsset Asset;
};

TEST_F(AddCurrencyClipTest, IconsLeaveOneAfterAnotherAndAllLand) {
  Asset.AlphaCurve = KeyframeCurve::Between(0, 1, Ease::Linear);
  TimelinePlayer& flight = Flight();
  // Evaluating the first frame creates all the icons, so they can be checked at the start point
  // before time moves on.
  flight.Evaluate(0s);
  flight.Resume();
  const auto& coins = Asset.Parent->Children();
  ASSERT_EQ(coins.size(), 3u);
  EXPECT_LT(glm::distance(coins[2]->WorldPosition(), Vec2(-100, -200)), 0.01);

  Advance(0.3s);
  // The linear alpha curve makes the progress readable. After 0.3 s the icons have flown 0.3, 0.2
  // and 0.1 s of their 0.5 s.
  for (int index = 0; const float progress : {0.6f, 0.4f, 0.2f}) {
    EXPECT_NEAR(coins[index++]->Get<CanvasGroup>()->Alpha(), progress, 1e-4);
  }
  Advance(0.4s);
  for (const auto& coin : coins) EXPECT_LT(glm::distance(coin->WorldPosition(), Vec2(300, 800)), 0.01);
}

TEST_F(AddCurrencyClipTest, NothingFliesWhenAReferenceIsMissing) {
  // One empty reference is enough: the clip still plays, but creates no icons and throws nothing.
  Asset.EndCamera = {};
  Flight().Play();
  Advance(1s);
  EXPECT_TRUE(Asset.Parent->Children().empty());
}

TEST(FlightPath, BendsTowardsAMidPointDrawnBetweenItsEnds) {
  // The result is that of a cubic Bezier curve with the mid point as both inner control points:
  // 0.75 * (0, 80) + 0.125 * (80, 80) = (10, 70). Progress above 1 stays at the end.
  EXPECT_EQ(FlightPoint({0, 0}, {0, 80}, {80, 80}, 0.5f), Vec2(10, 70));
  EXPECT_EQ(FlightPoint({0, 0}, {0, 80}, {80, 80}, 1.2f), Vec2(80, 80));

  Random random(1);
  // Without spread the point is exactly halfway. A spread of 0.5 allows the middle half of the box
  // between the ends, 25 to 75 across and 10 to 30 up, also when an end has the smaller
  // coordinate.
  EXPECT_EQ(RandomMidPoint({100, 0}, {0, 40}, 0, random), Vec2(50, 20));
  for (int draw = 0; draw < 50; ++draw) {
    EXPECT_TRUE((Rect{{25, 10}, {75, 30}}.Contains(RandomMidPoint({100, 0}, {0, 40}, 0.5f, random))));
  }
}

}  // namespace
}  // namespace lorvane::presentation
