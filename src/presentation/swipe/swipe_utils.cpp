/*
 * Reads swipes and taps as page steps, for touches that begin on one of the given areas. A press
 * on an area switches the output to that area's gestures, and lifting the finger switches it to a
 * stream that never emits.
 */
#include "presentation/swipe/swipe_utils.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"

namespace lorvane::presentation {

int SwipeStep(Vec2 delta, bool horizontal) {
  // Lets a swipe at exactly the tolerance count, whatever the rounding.
  constexpr float Rounding = 1e-3f;
  // For a horizontal delta of (-100, 20), forward is 100 and the stray about 11 degrees, which
  // gives +1. With (-100, 50) the stray is about 27 degrees, which gives 0.
  const float forward = horizontal ? -delta.x : delta.y;
  const float sideways = horizontal ? delta.y : delta.x;
  const float stray = glm::degrees(std::atan2(std::abs(sideways), std::abs(forward)));
  // A zero delta has a stray of 0 degrees, so the angle alone would not reject it.
  if (forward == 0 || stray > SwipeAngleTolerance + Rounding) return 0;
  return forward > 0 ? 1 : -1;
}

Observable<NavigationStep> GetNavigationStream(Input& input, SceneObject& swipeCaptureArea,
                                               const Ref<SceneObject>& swipeToleranceArea, bool horizontal) {
  using Gesture = Observable<NavigationStep>;
  const Gesture swipes = input.FingerSwipe().Select(
      [horizontal](Vec2 delta) { return NavigationStep{SwipeStep(delta, horizontal)}; });
  const auto gesturesOn = [&](SceneObject& area, bool isToleranceArea) {
    const Gesture gesture =
        swipes.Merge(input.FingerTap().Select([=](Vec2) { return NavigationStep{0, isToleranceArea}; }));
    return area.GetOrAdd<PointerEvents>().Down().Select([gesture](const PointerEvent&) { return gesture; });
  };

  return input.FingerUp()
      .Select([](Vec2) { return Gesture::Never(); })
      .Merge(gesturesOn(swipeCaptureArea, false),
             swipeToleranceArea ? gesturesOn(*swipeToleranceArea, true) : Observable<Gesture>::Never())
      .Switch();
}

}  // namespace lorvane::presentation
