// Moves its object to and fro along a line, scaling it on the way: a cable car on its wire.
#pragma once

#include "presentation/decor/line_between_points.h"

namespace lorvane::presentation {

class MoveAlongLine final : public Component {
 public:
  // Times are seconds.
  struct Settings {
    Ref<LineBetweenPoints> Line;
    Vec2 PositionOffset{0};
    float StartNormalized = 0;
    // Of one way.
    float Duration = 2;
    KeyframeCurve MoveCurve = KeyframeCurve::Between(0, 1, Ease::Smooth);
    bool Loop = true;
    bool PlayOnStart = true;
    float PauseDuration = 0.5f;
    KeyframeCurve ScaleCurve = KeyframeCurve::Constant(1);
  };

  explicit MoveAlongLine(Settings settings) : settings_(std::move(settings)) {}

  // How far along the line it is at this fraction of a round trip.
  float PositionAtPhase(float phase) const;
  void Apply(float t);

 private:
  void Start() override;
  void Update() override;
  float CycleLength() const { return 2 * (settings_.Duration + settings_.PauseDuration); }
  void ShowPhase();

  Settings settings_;
  Vec2 baseScale_{1};
  double cyclesRun_ = 0;
};

}  // namespace lorvane::presentation
