/*
 * Moves an offset with the finger, by coasting, by gliding or by springing back into range.
 * Advance picks one of these in each frame: a drag comes first, then any speed left over, then
 * easing to the glide target or the nearest offset in range. DragBy moves the offset at once and
 * adds up the movement, from which the next Advance takes the speed for coasting.
 */
#include "engine/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lorvane::inline engine {
namespace {

// Rates of exponential decay, per second.
constexpr double CoastFriction = 2.6;
constexpr double OvershootFriction = 40;
constexpr double EaseRate = 16;
constexpr double VelocityTracking = 20;

constexpr double RestSpeed = 12;
constexpr double RestDistance = 0.5;
// However far the finger goes, the content follows at most this far beyond an end.
constexpr double LongestStretch = 240;

double Remainder(double rate, double seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollMotion::SetLimit(double limit) {
  limit = std::max(limit, 0.0);
  // Scroller calls this in every frame, so an unchanged limit must not clamp: that would cut short
  // the spring back, which runs at zero velocity.
  if (std::exchange(limit_, limit) != limit && !dragging_ && velocity_ == 0) offset_ = Clamped(offset_);
}

void ScrollMotion::JumpTo(double offset) {
  Stop();
  offset_ = Clamped(offset);
}

void ScrollMotion::Shift(double distance) {
  offset_ += distance;
  if (glideTarget_) *glideTarget_ += distance;
}

void ScrollMotion::GlideBy(double distance) {
  if (dragging_) return;
  velocity_ = 0;
  glideTarget_ = Clamped(glideTarget_.value_or(offset_) + distance);
}

void ScrollMotion::Stop() {
  velocity_ = 0;
  glideTarget_.reset();
}

void ScrollMotion::BeginDrag() {
  Stop();
  dragging_ = true;
}

void ScrollMotion::DragBy(double distance) {
  const double wanted = offset_ + distance;
  const double edge = Clamped(wanted);
  const double stretch = offset_ - Clamped(offset_);
  const double before = offset_;
  if (wanted == edge || stretch * distance < 0) {
    offset_ = wanted;
  } else {
    const double pull = std::abs(wanted - edge) - std::abs(stretch);
    // Each pull takes a share of the room left, so many small moves stretch as far as one large
    // one. From an end, a pull of 120 leaves 240 * exp(-0.25) = 187 of slack, so the content moves
    // 53.
    const double slack = (LongestStretch - std::abs(stretch)) * Remainder(1 / LongestStretch, pull / 2);
    offset_ = edge + std::copysign(LongestStretch - slack, wanted - edge);
  }
  draggedThisFrame_ += offset_ - before;
}

void ScrollMotion::Advance(double seconds) {
  if (seconds <= 0) return;
  const double dragged = std::exchange(draggedThisFrame_, 0);
  // Movement made before the finger lifted in the same frame still counts towards the speed.
  if (dragging_ || dragged != 0) {
    velocity_ = std::lerp(dragged / seconds, velocity_, Remainder(VelocityTracking, seconds));
  } else if (velocity_ != 0) {
    Coast(seconds);
  } else {
    EaseTo(Clamped(glideTarget_.value_or(offset_)), seconds);
  }
}

double ScrollMotion::Clamped(double offset) const { return std::clamp(offset, 0.0, limit_); }

void ScrollMotion::EaseTo(double target, double seconds) {
  offset_ = std::lerp(target, offset_, Remainder(EaseRate, seconds));
  if (std::abs(offset_ - target) >= RestDistance) return;
  offset_ = target;
  glideTarget_.reset();
}

void ScrollMotion::Coast(double seconds) {
  velocity_ *= Remainder(offset_ == Clamped(offset_) ? CoastFriction : OvershootFriction, seconds);
  offset_ = std::clamp(offset_ + velocity_ * seconds, -LongestStretch, limit_ + LongestStretch);
  if (std::abs(velocity_) < RestSpeed) velocity_ = 0;
}

}  // namespace lorvane::inline engine
