// Draws a line from one object to another, straight or bulging.
#pragma once

#include "engine/animation/keyframe_curve.h"
#include "engine/ui/graphic.h"

namespace lorvane::presentation {

class LineBetweenPoints final : public Graphic {
 public:
  struct Settings {
    WeakRef<SceneObject> PointA, PointB;
    Color StartColor, EndColor;
    float Width = 0.1f;
    // Multiplies the width, from A at 0 to B at 1.
    KeyframeCurve WidthCurve = KeyframeCurve::Constant(1);
    int PointCount = 2;
    // How far the middle bulges, and which way.
    float CurveAmount = 0;
    Vec2 CurveDirection{0, -1};
    bool UpdateEveryFrame = false;
  };

  explicit LineBetweenPoints(Settings settings) : settings_(std::move(settings)) {}

  // In world space. Without both points, its own position.
  Vec2 GetPointAlongLine(float t) const;
  void UpdatePositions() { MarkMeshDirty(); }

 private:
  void Start() override { UpdatePositions(); }
  void Update() override;
  void BuildMesh(Mesh& mesh) override;

  Settings settings_;
};

}  // namespace lorvane::presentation
