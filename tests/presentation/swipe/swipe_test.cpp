/*
 * Checks how swipes become page steps, from the bare angle rule, through the stream that tells
 * gestures on a card from those around it, to a pager that has to settle on the right page. The
 * later tests send their drags and taps through the stage's input and need time to advance before
 * a page comes to rest.
 */
#include <glm/trigonometric.hpp>

#include "presentation/swipe/discrete_scroll_area.h"
#include "presentation/swipe/swipe_utils.h"
#include "support/engine/recorder.h"
#include "support/presentation/kit_test.h"

namespace lorvane::presentation {
namespace {

using testing::ElementsAre;
using Swiping = KitTest;

TEST(SwipeStep, CountsWithinTwentyDegreesOfTheAxis) {
  const struct {
    float Degrees;
    int Horizontal, Vertical;
  } cases[] = {{0, -1, 0}, {20, -1, 0}, {20.1f, 0, 0}, {70, 0, 1}, {160, 1, 0}, {200, 1, 0}, {270, 0, -1}};
  // Angles run from the positive x axis, so 0 is a drag to the right and gives -1, a step back. 70
  // lies 20 degrees from the vertical and still counts, while 20.1 belongs to neither axis.
  for (const auto& each : cases) {
    const Vec2 delta =
        300.f * Vec2{std::cos(glm::radians(each.Degrees)), std::sin(glm::radians(each.Degrees))};
    EXPECT_EQ(SwipeStep(delta, true), each.Horizontal) << each.Degrees;
    EXPECT_EQ(SwipeStep(delta, false), each.Vertical) << each.Degrees;
  }
  EXPECT_EQ(SwipeStep({0, 0}, true), 0);
}

TEST_F(Swiping, OnlyGesturesThatBeginOnAnAreaCount) {
  SceneObject& around = Root().AddChild("around").SetSize({800, 800});
  SceneObject& card = Root().AddChild("card").SetSize({400, 400});
  around.Add<HitArea>();
  card.Add<HitArea>();
  const Recorder steps(GetNavigationStream(GetStage().GetInput(), card, around, true));

  // The areas reach 400 and 200 from the centre. The drag from y = 800 starts outside both and
  // gives nothing, though it is as long as the first. A tap gives step 0, with true when it lands
  // around the card.
  Drag({100, 0}, {-300, 0});
  Drag({100, 800}, {-300, 800});
  Drag({-300, 0}, {100, 0});
  Tap(Vec2{0, 0});
  Tap(Vec2{0, 300});
  using Step = NavigationStep;
  EXPECT_THAT(steps.Values, ElementsAre(Step{1}, Step{-1}, Step{0, false}, Step{0, true}));
}

TEST_F(Swiping, APagerEndsOnTheRightPageAfterAnyRunOfSteps) {
  const PagerPiece pager = Show([](Kit& kit) { return kit.Popup().Body().Pager(5, {600, 400}); });
  struct Request {
    int Value;
    bool Direct = false;
  };
  // A request is a relative step unless Direct is set, when it is a page index. Steps past the end
  // are dropped: from page 4 of five, one more step stays at 4.
  const struct {
    int Start;
    std::vector<Request> Requests;
    std::size_t End;
  } cases[] = {
      {0, {{1}, {1}, {1}}, 3},       {2, {{1}, {-1}}, 2},           {4, {{1}}, 4},
      {1, {{4, true}, {1}, {1}}, 4}, {0, {{1}, {1}, {1, true}}, 1},
  };
  // All at once, and then a few frames apart, which turns a move round on its way.
  for (const int framesApart : {0, 3}) {
    for (const auto& each : cases) {
      pager->Init(each.Start);
      for (const Request& request : each.Requests) {
        pager->ScrollItem(request.Value, request.Direct);
        StepFrames(framesApart);
      }
      Advance(2s);
      // The current page is the one centred at x = 0, and its own dot cannot be pressed.
      EXPECT_NEAR(pager.Pages()[each.End].Object().WorldCenter().x, 0, 0.01) << each.End;
      EXPECT_FALSE(pager->IndexButtons[each.End]->Interactable());
    }
  }

  const Recorder dots(pager->GetIndexButtonClicked());
  Tap(pager->IndexButtons[3]->Object());
  EXPECT_THAT(dots.Values, ElementsAre(3));
  pager->CancelScroll();
  pager->ScrollItem(1);
  Advance(1s);
  EXPECT_EQ(pager->CurrentItem(), 1);
}

}  // namespace
}  // namespace lorvane::presentation
