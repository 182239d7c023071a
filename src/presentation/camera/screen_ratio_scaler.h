// Scales an object once, when it wakes, by the shape of the screen.
#pragma once

#include "engine/animation/keyframe_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace lorvane::presentation {

class ScreenRatioScaler final : public Component {
 public:
  // From the screen's width over its height to a scale factor.
  explicit ScreenRatioScaler(KeyframeCurve ratioScaleMapping)
      : ratioScaleMapping_(std::move(ratioScaleMapping)) {}

 private:
  void Awake() override {
    const Vec2 size = GetStage()->GetScreen().PixelSize();
    Object().SetScale(Object().Scale() * ratioScaleMapping_.Evaluate(size.x / size.y));
  }

  KeyframeCurve ratioScaleMapping_;
};

}  // namespace lorvane::presentation
