/*
 * Turns a press on a slider into a glide, to the other end after a tap or to the nearest step
 * after a drag. The value subscription marks a drag and refreshes the label and icon. The release
 * picks the goal of the glide, and Update carries it out frame by frame.
 */
#include "presentation/controls/improved_slider.h"

#include <cmath>

#include <fmt/format.h>

namespace lorvane::presentation {

void ImprovedSlider::OnAdded() {
  GetSlider()
      .OnValueChanged()
      .Subscribe([this](float) {
        beenDragging_ = true;
        SetAlphaValues();
      })
      .AddTo(Disposable);
  SetAlphaValues();
}

void ImprovedSlider::Update() {
  if (!snap_.IsRunning()) return;
  snap_.Advance(GetSlider());
  // Cleared after Advance, since a value change that the glide reports would otherwise count as a
  // drag at the next release.
  beenDragging_ = false;
}

void ImprovedSlider::OnPointerUp(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Slider& slider = GetSlider();
  // In a range of 0 to 100, 40 goes to 100, and only 100 itself goes to 0.
  const float otherEnd = slider.Value() < slider.MaxValue() ? slider.MaxValue() : slider.MinValue();
  // The finger is still down when a list has taken the press over to scroll.
  const bool tapped = !beenDragging_ && !event.Pressed;
  snap_.Begin(slider.Value(), tapped ? otherEnd : NearestStep(), settings_.SnapTime);
}

float ImprovedSlider::NearestStep() const {
  const Slider& slider = GetSlider();
  const float step = settings_.SnappingPercentage;
  if (step <= 0) return slider.Value();
  // With a step of 0.1, a normalized 0.47 gives 4.7, rounds to 5 and lands at half the range.
  return std::lerp(slider.MinValue(), slider.MaxValue(), std::round(slider.NormalizedValue() / step) * step);
}

void ImprovedSlider::SetAlphaValues() {
  if (settings_.CurrentValueLabel) {
    // lrint rounds halves to even.
    settings_.CurrentValueLabel->SetText(fmt::format("{}{}{}", settings_.CurrentValuePrefix,
                                                     std::lrint(GetSlider().Value()),
                                                     settings_.CurrentValueSuffix));
  }
  if (settings_.FadingIcon) settings_.FadingIcon->SetAlpha(GetSlider().NormalizedValue());
}

}  // namespace lorvane::presentation
