// A control that each click turns on or off.
#pragma once

#include "engine/ui/selectable.h"

namespace lorvane::inline engine {

class Toggle final : public Selectable {
 public:
  // `mark`, if any, is active while the toggle is on.
  explicit Toggle(Ref<SceneObject> mark = {}) : mark_(std::move(mark)) {}

  bool IsOn() const { return on_; }
  Toggle& SetOn(bool on);
  Toggle& SetOnWithoutNotify(bool on);
  Observable<bool> OnValueChanged() { return valueChanged_; }

 private:
  void OnAdded() override { SetOnWithoutNotify(on_); }
  void OnPointerClick(const PointerEvent&) override;

  Ref<SceneObject> mark_;
  bool on_ = false;
  Subject<bool> valueChanged_;
};

}  // namespace lorvane::inline engine
