// The base of controls: follows the pointer through the selection states.
#pragma once

#include "engine/core/subject.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// The object, or one below it, needs a graphic that is a raycast target.
class Selectable : public Component, public IPressHandler, public IHoverHandler {
 public:
  // The control's own switch, which also gives it its disabled look.
  bool Interactable() const { return interactable_; }
  Selectable& SetInteractable(bool interactable);
  // Whether it reacts now: a canvas group above it may forbid that too.
  bool IsInteractable() const override;

  SelectionState State() const { return state_; }
  Observable<SelectionState> StateChanged() { return stateChanged_; }

 protected:
  bool IsPressed() const { return pressed_; }
  virtual bool IsSelected() const { return false; }
  void RefreshState();
  // At each change of state, and when the control is enabled.
  virtual void DoStateTransition(SelectionState) {}
  // The control was disabled or hidden, perhaps in the middle of a press.
  virtual void InstantClearState();

  void OnEnable() override;
  void OnDisable() override { InstantClearState(); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 private:
  SelectionState CurrentState() const;

  SelectionState state_ = SelectionState::Normal;
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  Subject<SelectionState> stateChanged_;
};

}  // namespace lorvane::inline engine
