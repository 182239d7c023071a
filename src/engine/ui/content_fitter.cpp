/*
 * Sets the object's length along an axis to the preferred length it measures there.
 */
#include "engine/ui/content_fitter.h"

namespace lorvane::inline engine {

void ContentFitter::Arrange(Axis axis) {
  // Both equals neither single axis, so it passes this test in either direction.
  const FitAxes other = axis == Axis::Horizontal ? FitAxes::Height : FitAxes::Width;
  if (axes_ != other) Object().SetSize(axis, Object().Measure(axis).Preferred);
}

}  // namespace lorvane::inline engine
