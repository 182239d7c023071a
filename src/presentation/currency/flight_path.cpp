/*
 * Blends two straight legs through a random mid point into one curve, keeping no state between
 * calls.
 */
#include "presentation/currency/flight_path.h"

#include <algorithm>

#include "engine/core/random.h"

namespace lorvane::presentation {

Vec2 RandomMidPoint(Vec2 from, Vec2 to, float dispersion, Random& random) {
  // From 0 to 10 with a dispersion of 0.5 the margin is 2.5, which leaves 2.5 to 7.5.
  const Vec2 margin = glm::abs(to - from) * (1 - dispersion) / 2.f;
  const Vec2 low = glm::min(from, to) + margin;
  const Vec2 high = glm::max(from, to) - margin;
  return {random.Between(low.x, high.x), random.Between(low.y, high.y)};
}

Vec2 FlightPoint(Vec2 start, Vec2 mid, Vec2 end, float progress) {
  const float remaining = 1 - progress;
  // Halfway, this leg is at 0.75 and the next at 0.25.
  const Vec2 leaving = PointBetween(start, mid, 1 - remaining * remaining);
  const Vec2 arriving = PointBetween(mid, end, progress * progress);
  return PointBetween(leaving, arriving, progress);
}

Vec2 PointBetween(Vec2 from, Vec2 to, float share) { return glm::mix(from, to, std::clamp(share, 0.f, 1.f)); }

}  // namespace lorvane::presentation
