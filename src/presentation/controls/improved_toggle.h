// A two-position switch: a slider that snaps to either end and cross-fades the looks of its two sides.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "presentation/controls/slider_snap.h"

namespace lorvane::presentation {

// Goes on the slider's own object.
class ImprovedToggle final : public Component, public IPressHandler {
 public:
  // The graphics are optional.
  struct Parts {
    Ref<engine::Slider> Slider;
    Ref<Graphic> MinValueBackground, MaxValueBackground;
    Ref<Graphic> MinValueIcon, MaxValueIcon;
    Seconds SnapTime = DefaultSnapTime;
  };

  explicit ImprovedToggle(Parts parts) : parts_(std::move(parts)) {}

  bool IsSelected() const { return targetValue_ >= parts_.Slider->MaxValue(); }
  // At once, and without a word on the stream.
  void SetSelected(bool selected);
  // The side that the player chose, as soon as they let go.
  Observable<bool> AsObservable() { return chosen_; }
  void SendMessage(bool leftSide) { chosen_.OnNext(!leftSide); }

  bool IsInteractable() const override { return parts_.Slider->IsInteractable(); }

 private:
  void OnAdded() override;
  void Update() override { snap_.Advance(*parts_.Slider); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnValueChanged(float value);
  float EndValue(bool selected) const;

  Parts parts_;
  SliderSnap snap_;
  float targetValue_ = 0;
  float dragValue_ = 0;
  float dragChanged_ = 0;
  bool pressed_ = false;
  Subject<bool> chosen_;
};

}  // namespace lorvane::presentation
