/*
 * Defines what two timeline clips do to their target when processed, and builds one-clip timelines
 * around them.
 */
#include "presentation/animation/clips.h"

#include <cmath>

#include "engine/scene/canvas.h"

namespace lorvane::presentation {

void RotationBehaviour::Process(const ClipFrame& frame) {
  constexpr float FullTurn = 360;
  const float turn = degreesPerSecond_ * static_cast<float>(frame.DeltaTime.count());
  // fmod keeps the angle within one turn and keeps its sign: 350 + 20 gives 10, and -350 - 20
  // gives -10.
  frame.Object.SetRotation(std::fmod(frame.Object.Rotation() + turn, FullTurn));
}

void CanvasActivationBehaviour::Process(const ClipFrame& frame) {
  const Ref<Canvas> canvas = frame.Object.Get<Canvas>();
  if (!canvas) return;
  canvas->SetEnabled(enabled_);
  if (canvas->WorldCamera()) canvas->WorldCamera()->SetEnabled(enabled_);
  canvas->SetRaycasterEnabled(raycasterEnabled_);
}

Timeline Spin(Target target, float anglePerSec, Seconds duration) {
  // Axis and weight keep their default of 1, so the sign of the angle alone sets the direction.
  return Timeline().Clip(std::move(target), std::make_shared<RotationBehaviour>(anglePerSec), duration);
}

Timeline SwitchCanvas(Target canvas, bool enabled, bool raycasterEnabled, Seconds duration) {
  return Timeline().Clip(std::move(canvas),
                         std::make_shared<CanvasActivationBehaviour>(enabled, raycasterEnabled), duration);
}

}  // namespace lorvane::presentation
