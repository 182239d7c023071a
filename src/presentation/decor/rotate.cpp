/*
 * Adds speed times frame time to the rotation, so the pace does not depend on the frame rate.
 */
#include "presentation/decor/rotate.h"

#include <cmath>

#include "engine/core/frame_loop.h"

namespace lorvane::presentation {

void Rotate::Update() {
  constexpr double FullTurn = 360;
  const double turned = Object().Rotation() + speed_ * FrameLoop::Current().DeltaTime().count();
  // Wrapping keeps the angle small: 359 plus 3 becomes 2.
  Object().SetRotation(static_cast<float>(std::fmod(turned, FullTurn)));
}

}  // namespace lorvane::presentation
