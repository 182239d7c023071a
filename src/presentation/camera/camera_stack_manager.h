// Keeps the overlay cameras of views and popups stacked by the sorting order of their canvases.
#pragma once

#include "engine/scene/canvas.h"

namespace lorvane::presentation {

// The stack itself remembers each camera's canvas, so moves made around the manager do not mislead it.
class CameraStackManager final : public Component {
 public:
  explicit CameraStackManager(Ref<Camera> baseCamera) : BaseCamera(std::move(baseCamera)) {}

  // In front of the canvases of the same order. A canvas without a camera is ignored.
  void AddCanvasToStack(const Ref<Canvas>& canvas);
  // These two do nothing for a canvas that is not stacked.
  void RemoveCanvasFromStack(const Ref<Canvas>& canvas);
  void UpdateCanvasInStack(const Ref<Canvas>& canvas);

  const Ref<Camera> BaseCamera;

 private:
  int GetStackOrderForNewCanvas(const Canvas& newCanvas) const;
};

}  // namespace lorvane::presentation
