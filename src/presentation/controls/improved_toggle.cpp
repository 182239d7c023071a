/*
 * Drives a slider as a switch: a press measures how far the handle travels, the release picks an
 * end, and a glide takes the handle there. targetValue_ decides which side is selected, so it is
 * set before the glide and the message. Each value change also cross-fades the two sides.
 */
#include "presentation/controls/improved_toggle.h"

#include <cmath>
#include <utility>

namespace lorvane::presentation {
namespace {

// In slider units. Up to this much travel, a press is a tap.
constexpr float DragThreshold = 0.3f;

}  // namespace

void ImprovedToggle::SetSelected(bool selected) {
  snap_.Stop();
  targetValue_ = EndValue(selected);
  parts_.Slider->SetValue(targetValue_);
}

void ImprovedToggle::OnAdded() {
  targetValue_ = parts_.Slider->Value();
  // StartWith runs the handler once on subscribing, which sets the first alphas and dragValue_.
  parts_.Slider->OnValueChanged()
      .StartWith(targetValue_)
      .Subscribe([this](float value) { OnValueChanged(value); })
      .AddTo(Disposable);
}

void ImprovedToggle::OnPointerDown(const PointerEvent&) {
  pressed_ = IsInteractable();
  if (!pressed_) return;
  dragChanged_ = 0;
  snap_.Stop();
}

void ImprovedToggle::OnPointerUp(const PointerEvent& event) {
  if (!std::exchange(pressed_, false)) return;
  // The finger is still down when a list has taken the press over to scroll.
  const bool released = !event.Pressed;
  if (released) {
    // Travel adds up both ways: on a 0..1 slider, 0 to 0.2 and back is 0.4, a drag that ends on
    // the minimum side, while 0.25 in all is a tap and flips the side.
    targetValue_ =
        EndValue(dragChanged_ > DragThreshold ? parts_.Slider->NormalizedValue() >= 0.5f : !IsSelected());
  }
  // Without a release targetValue_ is unchanged, so the handle glides back to its old side and
  // nothing is sent.
  snap_.Begin(parts_.Slider->Value(), targetValue_, parts_.SnapTime);
  if (released) SendMessage(!IsSelected());
}

void ImprovedToggle::OnValueChanged(float value) {
  dragChanged_ += std::abs(value - std::exchange(dragValue_, value));

  const float on = parts_.Slider->NormalizedValue();
  for (const auto& graphic : {parts_.MinValueBackground, parts_.MinValueIcon}) {
    if (graphic) graphic->SetAlpha(1 - on);
  }
  for (const auto& graphic : {parts_.MaxValueBackground, parts_.MaxValueIcon}) {
    if (graphic) graphic->SetAlpha(on);
  }
}

float ImprovedToggle::EndValue(bool selected) const {
  return selected ? parts_.Slider->MaxValue() : parts_.Slider->MinValue();
}

}  // namespace lorvane::presentation
