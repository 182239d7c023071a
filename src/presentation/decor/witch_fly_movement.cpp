/*
 * Alternates flights and random waits for ever. Each flight is computed from the position recorded
 * in Start, not from the last one reached, so no error builds up over many trips.
 */
#include "presentation/decor/witch_fly_movement.h"

#include <cmath>

#include "engine/core/random.h"

namespace lorvane::presentation {

void WitchFlyMovement::Start() {
  leftEnd_ = Object().Position();
  // The base launches the routine, which needs leftEnd_, so the position is recorded first.
  RoutineBehaviour::Start();
}

Task<> WitchFlyMovement::Routine(CancellationToken token) {
  for (bool right = settings_.StartMovingRight;; right = !right) {
    co_await Fly(right, token);
    co_await Delay(Seconds(random_->Between(settings_.WaitMin, settings_.WaitMax)), token);
  }
}

Task<> WitchFlyMovement::Fly(bool right, CancellationToken token) {
  const Vec2 scale = Object().Scale();
  // copysign sets the sign and keeps the size, so repeated turns never change the scale. A sprite
  // that faces left gets a negative x to fly right.
  Object().SetScale(
      {std::copysign(scale.x, settings_.SpriteFacesLeftByDefault == right ? -1.f : 1.f), scale.y});

  const auto step = [this, right](float t) {
    Object().SetPosition(leftEnd_ + Vec2{settings_.TravelDistance * (right ? t : 1 - t),
                                         settings_.VerticalAmplitude * settings_.VerticalCurve.Evaluate(t)});
  };
  constexpr float SlowestSpeed = 1e-4f;
  const float speed = settings_.MoveSpeed;
  // A distance of 8 at speed 2 takes 4 seconds. A speed near zero or below gives 0, which Over
  // turns into a single step to the far end.
  return Over(speed > SlowestSpeed ? std::abs(settings_.TravelDistance) / speed : 0, step, token);
}

}  // namespace lorvane::presentation
