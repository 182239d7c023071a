/*
 * Keeps the state and its mark in step; subscribers hear of a change only through SetOn, after
 * both are updated.
 */
#include "engine/ui/toggle.h"

namespace lorvane::inline engine {

Toggle& Toggle::SetOn(bool on) {
  if (on == on_) return *this;
  SetOnWithoutNotify(on);
  valueChanged_.OnNext(on);
  return *this;
}

Toggle& Toggle::SetOnWithoutNotify(bool on) {
  on_ = on;
  if (mark_) mark_->SetActive(on);
  return *this;
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!on_);
}

}  // namespace lorvane::inline engine
