/*
 * Derives one state from interactable_, pressed_, hovered_ and IsSelected. Each pointer handler
 * changes its flag and then calls RefreshState, which stores the new state before it shows it and
 * tells listeners, and does nothing more if the state is the same.
 */
#include "engine/ui/selectable.h"

#include <utility>

#include "engine/scene/canvas_group.h"

namespace lorvane::inline engine {

Selectable& Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
  RefreshState();
  return *this;
}

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(Object()); }

void Selectable::RefreshState() {
  const SelectionState state = CurrentState();
  if (std::exchange(state_, state) == state) return;
  // A change made while inactive is not shown here; OnEnable shows the stored state later.
  if (IsActiveAndEnabled()) DoStateTransition(state);
  stateChanged_.OnNext(state);
}

void Selectable::InstantClearState() {
  pressed_ = hovered_ = false;
  RefreshState();
}

void Selectable::OnEnable() { DoStateTransition(state_); }

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = IsInteractable();
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  RefreshState();
}

SelectionState Selectable::CurrentState() const {
  // The first match wins, so a pressed control that is also selected looks pressed.
  if (!interactable_) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (IsSelected()) return SelectionState::Selected;
  return hovered_ ? SelectionState::Highlighted : SelectionState::Normal;
}

}  // namespace lorvane::inline engine
