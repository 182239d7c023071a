/*
 * Bends linear progress into the share of a motion that is done. Eased settles both ends itself
 * and picks a formula for what lies between. The Out forms of the cubic and back curves are the In
 * forms turned round, as 1 - f(1 - t).
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lorvane::inline engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Square(float t) { return t * t; }
float Cube(float t) { return t * t * t; }

// Negative until t is about 0.63, and lowest near t = 0.42 at about -0.1, which is the drawing
// back.
float Back(float t) {
  constexpr float TenPercentOvershoot = 1.70158f;
  return Square(t) * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

float Elastic(float t) {
  constexpr float Damping = 10;
  constexpr float Period = 0.3f;
  return 1 - std::exp2(-Damping * t) * std::cos(2 * Pi * t / Period);
}

// A fall, then three bounces that each last half as long as the one before.
float Bounce(float t) {
  // The fall takes 1 and the bounces 1, 0.5 and 0.25, together 2.75. For t = 0.8 the time is 2.2:
  // less the fall and the first bounce, 0.2 is left in a bounce of length 0.5, giving 1 - 0.2 *
  // 0.3 = 0.94.
  constexpr float FallsInAll = 2.75f;
  float time = t * FallsInAll;
  if (time < 1) return Square(time);
  time -= 1;
  float length = 1;
  for (; time > length && length > 0.25f; length /= 2) time -= length;
  return 1 - time * (length - time);
}

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  // Needed for an exact end: Elastic(1) would come to about 1.0005.
  if (progress >= 1) return 1;
  const float t = progress;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return Square(t) * (3 - 2 * t);
    case Ease::Accelerate: return Square(t);
    case Ease::Decelerate: return 1 - Square(1 - t);
    case Ease::InCubic: return Cube(t);
    case Ease::OutCubic: return 1 - Cube(1 - t);
    case Ease::InOutCubic: return t < 0.5f ? Cube(2 * t) / 2 : 1 - Cube(2 - 2 * t) / 2;
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(1 - t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::OutBounce: return Bounce(t);
  }
  throw std::out_of_range("ease");
}

}  // namespace lorvane::inline engine
