// A rope of evenly spaced points that sags and trails between two ends which are moved by hand.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace lorvane::presentation {

struct RopePhysics {
  int SegmentCount = 10;  // points, both ends included
  float Slack = 1.03F;
  int ConstraintIterations = 6;
  float Damping = 0.98F;
  glm::vec2 Gravity{0, -9.8F};
};

class VerletRope {
 public:
  VerletRope(glm::vec2 anchor, glm::vec2 end, const RopePhysics& physics);

  // Advances by one fixed step, with the end swung `angleDegrees` away from straight down.
  void Step(glm::vec2 anchor, float angleDegrees, float seconds);

  std::span<const glm::vec2> Points() const { return points_; }

 private:
  void Integrate(float seconds);
  void ApplyConstraints(glm::vec2 anchor, glm::vec2 end);

  RopePhysics physics_;
  float length_;
  std::vector<glm::vec2> points_;
  std::vector<glm::vec2> oldPoints_;
};

}  // namespace lorvane::presentation
