// A button whose looks are named clips.
#pragma once

#include "engine/ui/button.h"
#include "presentation/animation/animation_data.h"

namespace lorvane::presentation {

class ButtonLegacyTransition final : public Button {
 public:
  struct Clips {
    AnimationData Normal, Pressed, CancelledPress, Disabled, Clicked;
  };

  explicit ButtonLegacyTransition(Clips clips) : clips_(std::move(clips)) {}

 private:
  void OnAdded() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void DoStateTransition(SelectionState state) override;
  void InstantClearState() override;
  void Show(const AnimationData& clip, SelectionState state);

  Clips clips_;
  // The look last shown, which only Show writes. A release or exit plays CancelledPress just while
  // this is Pressed, so whichever comes first uses it up. An enabled state plays Normal only when
  // this is Disabled, which leaves a press or click clip alone.
  SelectionState overrideState_ = SelectionState::Normal;
};

}  // namespace lorvane::presentation
