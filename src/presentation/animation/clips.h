// The game's own kinds of timeline clip.
#pragma once

#include "engine/animation/timeline.h"

namespace lorvane::presentation {

// Keeps its target turning from whatever angle it has, so a loop never jumps. Clips that overlap add up.
class RotationBehaviour final : public TimelineClip {
 public:
  // On a flat scene only the part of the axis that faces the player counts: 1 turns counter-clockwise.
  explicit RotationBehaviour(float anglePerSec, float axis = 1, float weight = 1)
      : degreesPerSecond_(anglePerSec * weight * glm::sign(axis)) {}

  void Process(const ClipFrame& frame) override;

 private:
  float degreesPerSecond_;
};

// Switches its target's canvas, with its camera, and whether it takes the pointer.
class CanvasActivationBehaviour final : public TimelineClip {
 public:
  CanvasActivationBehaviour(bool enabled, bool raycasterEnabled)
      : enabled_(enabled), raycasterEnabled_(raycasterEnabled) {}

  void Process(const ClipFrame& frame) override;

 private:
  bool enabled_;
  bool raycasterEnabled_;
};

// Loop(rays, Spin(rays, 20));
Timeline Spin(Target target, float anglePerSec, Seconds duration = 1s);

// Timeline().Fade(board, 0, 1, 0.3s).Then().Add(SwitchCanvas(canvas, true, true))
Timeline SwitchCanvas(Target canvas, bool enabled, bool raycasterEnabled, Seconds duration = 0s);

}  // namespace lorvane::presentation
