// Turns touches on an area into steps through pages.
#pragma once

#include "engine/core/observable.h"
#include "engine/scene/scene_object.h"

namespace lorvane::inline engine {
class Input;
}

namespace lorvane::presentation {

// How many degrees a swipe may stray from the axis.
inline constexpr float SwipeAngleTolerance = 20;

struct NavigationStep {
  // +1 for a swipe left or up, -1 for one right or down, 0 for a tap or a slanting swipe.
  int Step = 0;
  bool TappedToleranceArea = false;

  bool operator==(const NavigationStep&) const = default;
};

int SwipeStep(Vec2 delta, bool horizontal);

// Gestures count that begin on either area; the second is optional. Each needs a raycast target on or below
// it.
Observable<NavigationStep> GetNavigationStream(Input& input, SceneObject& swipeCaptureArea,
                                               const Ref<SceneObject>& swipeToleranceArea, bool horizontal);

}  // namespace lorvane::presentation
