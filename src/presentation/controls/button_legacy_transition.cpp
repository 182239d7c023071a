#include "presentation/controls/button_legacy_transition.h"

namespace lorvane::presentation {

void ButtonLegacyTransition::OnAdded() {
  OnClickAsObservable().Subscribe([this] { Show(clips_.Clicked, SelectionState::Normal); }).AddTo(Disposable);
}

void ButtonLegacyTransition::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  if (IsPressed()) Show(clips_.Pressed, SelectionState::Pressed);
}

// A press can end with neither a click nor an exit, as when a list starts to scroll under the finger.
void ButtonLegacyTransition::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  if (overrideState_ == SelectionState::Pressed) Show(clips_.CancelledPress, SelectionState::Normal);
}

// A disabled button keeps its look when the pointer passes over it.
void ButtonLegacyTransition::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  if (overrideState_ == SelectionState::Pressed) Show(clips_.CancelledPress, SelectionState::Normal);
}

void ButtonLegacyTransition::DoStateTransition(SelectionState state) {
  if (state == SelectionState::Disabled) {
    Show(clips_.Disabled, SelectionState::Disabled);
  } else if (overrideState_ == SelectionState::Disabled) {
    Show(clips_.Normal, SelectionState::Normal);
  }
}

void ButtonLegacyTransition::InstantClearState() {
  Button::InstantClearState();
  Show(clips_.Normal, SelectionState::Normal);
}

void ButtonLegacyTransition::Show(const AnimationData& clip, SelectionState state) {
  overrideState_ = state;
  clip.Play();
  // The first pose shows at once, even on an object that is being hidden and will play nothing.
  clip.Sample();
}

}  // namespace lorvane::presentation
