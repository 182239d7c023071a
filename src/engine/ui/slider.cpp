/*
 * Keeps a value within a range and shows it as the handle's horizontal anchor in its parent.
 * Presses and drags turn the pointer's position into a value, and SetValue clamps it, moves the
 * handle and reports it if it changed.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lorvane::inline engine {

Slider& Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  return SetValue(value_);
}

Slider& Slider::SetValue(float value) {
  const float before = std::exchange(value_, std::clamp(value, min_, max_));
  PlaceHandle();
  if (value_ != before) valueChanged_.OnNext(value_);
  return *this;
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

Slider& Slider::SetJumpsToPress(bool jumps) {
  jumpsToPress_ = jumps;
  return *this;
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsPressed()) return;
  if (jumpsToPress_ && !handle_->WorldRect().Contains(event.Position)) SetValue(ValueAt(event.Position));
  // Pressing the handle off its middle must not move it. With the value at 0.5 and the pointer
  // over 0.52, the grip is -0.02, so a drag to 0.72 gives 0.70.
  grip_ = value_ - ValueAt(event.Position);
}

// An upright drag is left to the list that the slider may be in.
bool Slider::AcceptsDrag(const PointerEvent& event) const {
  const Vec2 travel = glm::abs(event.Position - event.PressPosition);
  return IsPressed() && travel.x >= travel.y;
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsPressed()) SetValue(ValueAt(event.Position) + grip_);
}

// May lie outside the range; SetValue clamps it.
float Slider::ValueAt(Vec2 worldPoint) const {
  const Rect track = handle_->Parent()->WorldRect();
  return track.Width() > 0 ? std::lerp(min_, max_, (worldPoint.x - track.Min.x) / track.Width()) : value_;
}

void Slider::PlaceHandle() { handle_->SetAnchor({NormalizedValue(), anchor::Center.y}); }

}  // namespace lorvane::inline engine
