/*
 * Simulates each rope in fixed time steps and moves its hanging object and line to match. Start
 * makes the swings in the order of the ropes, and Update pairs the two lists by index, so they
 * must keep the same order and length.
 */
#include "presentation/decor/rope_swing_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"

namespace lorvane::presentation {
namespace {

constexpr float FixedStep = 0.02f;
// After a stall the ropes do not try to catch up.
constexpr double LongestFrame = 0.2;
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float ShortestPeriod = 0.001f;

}  // namespace

void RopeSwingManager::Start() {
  for (const Rope& rope : ropes_) {
    const Vec2 anchor = rope.Anchor->WorldPosition();
    // Without a hanging object the rope runs one unit straight down.
    const Vec2 end = rope.HangingObject ? rope.HangingObject->WorldPosition() : anchor + Vec2{0, -1};
    // A random phase keeps the ropes from swinging in step.
    swings_.push_back({VerletRope(anchor, end, physics_), random_->Between(0, FullTurn)});
  }
}

void RopeSwingManager::Update() {
  unsimulated_ += std::min(FrameLoop::Current().DeltaTime().count(), LongestFrame);
  // A frame of 0.05 seconds runs two steps and leaves 0.01 for the next frame.
  for (; unsimulated_ >= FixedStep; unsimulated_ -= FixedStep) {
    time_ += FixedStep;
    for (std::size_t i = 0; i < swings_.size(); ++i) Step(ropes_[i], swings_[i]);
  }
}

void RopeSwingManager::Step(const Rope& rope, Swing& swing) const {
  // Too short a period is not divided by; the angle then stays where the phase puts it.
  const double turns = rope.SwingPeriod > ShortestPeriod ? time_ / rope.SwingPeriod : 0;
  const float angle = rope.SwingAngleDegrees * static_cast<float>(std::sin(turns * FullTurn + swing.Phase));
  swing.Body.Step(rope.Anchor->WorldPosition(), angle, FixedStep);

  if (rope.HangingObject) {
    rope.HangingObject->SetWorldPosition(swing.Body.Points().back()).SetRotation(rotationOffset_ + angle);
  }
  if (rope.LineRenderer) {
    std::vector<Vec2> points;
    for (const Vec2 point : swing.Body.Points()) points.push_back(rope.LineRenderer->Object().ToLocal(point));
    rope.LineRenderer->SetPoints(points);
  }
}

}  // namespace lorvane::presentation
