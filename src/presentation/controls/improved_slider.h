// A slider that snaps to steps after a drag, writes its value in a label and fades an icon with it.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "presentation/controls/slider_snap.h"

namespace lorvane::presentation {

// Goes on the slider's own object. A tap that does not move the handle sends it to the other end.
class ImprovedSlider final : public Component, public IPressHandler {
 public:
  struct Settings {
    Ref<engine::Slider> Slider;
    // Optional, as is the icon.
    Ref<Label> CurrentValueLabel;
    std::string CurrentValuePrefix, CurrentValueSuffix;
    Ref<Graphic> FadingIcon;
    // The step, as a fraction of the range.
    float SnappingPercentage = 0.1f;
    Seconds SnapTime = DefaultSnapTime;
  };

  explicit ImprovedSlider(Settings settings) : settings_(std::move(settings)) {}

  Slider& GetSlider() const { return *settings_.Slider; }
  bool IsInteractable() const override { return GetSlider().IsInteractable(); }

 private:
  void OnAdded() override;
  void Update() override;
  void OnPointerUp(const PointerEvent&) override;
  float NearestStep() const;
  void SetAlphaValues();

  Settings settings_;
  SliderSnap snap_;
  bool beenDragging_ = false;
};

}  // namespace lorvane::presentation
