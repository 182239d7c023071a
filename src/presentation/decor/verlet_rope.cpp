/*
 * Simulates a rope whose points carry no stored speed: it is implied by the difference between the
 * present and previous positions. Step moves the inner points on with Integrate, then runs
 * ApplyConstraints repeatedly to place the ends and pull each segment towards its rest length.
 * Both position lists share one indexing.
 */
#include "presentation/decor/verlet_rope.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace lorvane::presentation {
namespace {

constexpr float ShortestRope = 1e-3F;
constexpr float ShortestSegment = 1e-4F;

}  // namespace

VerletRope::VerletRope(glm::vec2 anchor, glm::vec2 end, const RopePhysics& physics)
    : physics_(physics), length_(glm::distance(anchor, end)) {
  // Ends that nearly coincide get a length of 1, so the swung end still has a radius to move on.
  if (length_ < ShortestRope) length_ = 1;
  // At least one segment keeps the division below valid. A SegmentCount of 10 gives ten points and
  // nine segments.
  const int last = std::max(physics.SegmentCount - 1, 1);
  for (int i = 0; i <= last; ++i) {
    points_.push_back(glm::mix(anchor, end, static_cast<float>(i) / static_cast<float>(last)));
  }
  // Equal positions mean that the rope starts at rest.
  oldPoints_ = points_;
}

void VerletRope::Step(glm::vec2 anchor, float angleDegrees, float seconds) {
  const float angle = glm::radians(angleDegrees);
  // 0 degrees gives (0, -1), straight below the anchor; 90 degrees gives (1, 0), level with it.
  const glm::vec2 end = anchor + length_ * glm::vec2{std::sin(angle), -std::cos(angle)};
  Integrate(seconds);
  // Correcting one segment disturbs its neighbours, so more passes bring a stiffer rope. The ends
  // are placed only in here, so with no passes they would stay put.
  for (int i = 0; i < physics_.ConstraintIterations; ++i) ApplyConstraints(anchor, end);
}

void VerletRope::Integrate(float seconds) {
  for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
    // The exchange records the present position as the old one and yields the one before it, so it
    // must come before the point moves.
    const glm::vec2 moved = points_[i] - std::exchange(oldPoints_[i], points_[i]);
    points_[i] += moved * physics_.Damping + physics_.Gravity * (seconds * seconds);
  }
}

void VerletRope::ApplyConstraints(glm::vec2 anchor, glm::vec2 end) {
  points_.front() = anchor;
  points_.back() = end;
  const std::size_t segments = points_.size() - 1;
  const float restLength = length_ * physics_.Slack / static_cast<float>(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    const glm::vec2 segment = points_[i + 1] - points_[i];
    const float length = glm::length(segment);
    // So short a segment has no usable direction, and dividing by its length could blow up.
    if (length < ShortestSegment) continue;

    // A pinned end cannot give way, so its neighbour takes up the whole excess.
    const bool startPinned = i == 0;
    const bool endPinned = i + 1 == segments;
    const float share = startPinned || endPinned ? 1.F : 0.5F;
    // At length 1.5 and rest length 1, two free points each move 0.25 closer. A compressed segment
    // gives a negative factor, which pushes them apart.
    const glm::vec2 correction = segment * (share * (length - restLength) / length);
    if (!startPinned) points_[i] += correction;
    if (!endPinned) points_[i + 1] -= correction;
  }
}

}  // namespace lorvane::presentation
