// A control whose value follows a handle dragged from left to right.
#pragma once

#include "engine/ui/selectable.h"

namespace lorvane::inline engine {

class Slider final : public Selectable, public IDragHandler {
 public:
  // The handle travels over its parent's width.
  explicit Slider(Ref<SceneObject> handle) : handle_(std::move(handle)) {}

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  Slider& SetRange(float min, float max);

  float Value() const { return value_; }
  Slider& SetValue(float value);
  // From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const;
  Observable<float> OnValueChanged() { return valueChanged_; }

  // Whether a press beside the handle brings it there; otherwise only dragging moves it.
  Slider& SetJumpsToPress(bool jumps);

 private:
  void OnAdded() override { PlaceHandle(); }
  void OnPointerDown(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnDrag(const PointerEvent& event) override;
  float ValueAt(Vec2 worldPoint) const;
  void PlaceHandle();

  Ref<SceneObject> handle_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  // How far the value is from the one under the pointer, kept through a drag.
  float grip_ = 0;
  bool jumpsToPress_ = true;
  Subject<float> valueChanged_;
};

}  // namespace lorvane::inline engine
