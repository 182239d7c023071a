/*
 * Drives the minimum height through a tween from its measured value to the target.
 */
#include "presentation/decor/min_height_transition.h"

#include <algorithm>

#include "engine/ui/layout_element.h"

namespace lorvane::presentation {

Tween MinHeightTransition(LayoutElement& element, float minHeight, Seconds duration, Ease ease) {
  // Held weakly, since the element may be gone before the tween ends.
  const auto apply = [target = WeakRef<LayoutElement>(element)](float height) {
    if (const Ref<LayoutElement> alive = target.Lock()) alive->SetMin(Axis::Vertical, height);
  };
  // A negative minimum counts as 0.
  const float from = std::max(element.Measure(Axis::Vertical).Min, 0.f);
  return Animate(element, Timeline().Drive(apply, from, minHeight, duration, ease));
}

}  // namespace lorvane::presentation
