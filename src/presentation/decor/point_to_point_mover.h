// Moves its object between two points, once or for ever, and can turn its picture round for the way back.
#pragma once

#include "engine/animation/keyframe_curve.h"
#include "presentation/decor/routine_behaviour.h"

namespace lorvane::presentation {

enum class MoveMode { Restart, PingPong };
enum class MoveAxis { X, Y, Both };
enum class MirrorMode { None, FlipX, FlipY };

class PointToPointMover final : public RoutineBehaviour {
 public:
  // Times are seconds.
  struct Settings {
    // Weak, since a point may well be an ancestor of the mover.
    WeakRef<SceneObject> PointA, PointB;
    MoveMode Mode = MoveMode::Restart;
    MoveAxis Axis = MoveAxis::Both;
    float StartPositionNormalized = 0;
    float Duration = 2;
    KeyframeCurve MoveCurve = KeyframeCurve::Between(0, 1, Ease::Smooth);
    bool Loop = true;
    bool PlayOnStart = true;

    MirrorMode Mirror = MirrorMode::None;
    // A child of the mover's object, flipped by the sign of its scale.
    Ref<SceneObject> Picture;
    // Squeezes to `FlipScaleNormalized` and back as it flips.
    bool ScalingFlip = false;
    float FlipScaleDuration = 0.15f;
    float FlipScaleNormalized = 0;
    KeyframeCurve FlipScaleCurve = KeyframeCurve::Between(0, 1, Ease::Smooth);
  };

  explicit PointToPointMover(Settings settings) : settings_(std::move(settings)) {}

  // The world position at this progress from A to B.
  Vec2 Compose(float progress) const;
  bool CurrentFlip() const;

 private:
  void Start() override;
  Task<> Routine(CancellationToken token) override;
  Task<> Travel(float from, float to, CancellationToken token);
  Task<> ApplyMirror(bool reversed, CancellationToken token);
  Task<> ScaleAxisFactor(float from, float to, CancellationToken token);
  Vec2 OnMirrorAxis(float factor) const;

  Settings settings_;
  Vec2 basePosition_{0};
  Vec2 baseScale_{1};
  bool baseFlip_ = false;
};

}  // namespace lorvane::presentation
