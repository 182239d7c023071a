// A layer of the interface. Graphics show only below a canvas.
#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/drawable.h"

namespace lorvane::inline engine {

// Canvases are drawn camera by camera, and within one camera by sorting order. An outermost canvas without a
// camera is drawn over all cameras. A nested canvas without one uses its parent's, with a sorting order of
// its own. Disabling a canvas hides everything below it, while its components keep running.
class Canvas final : public Component, public IDrawModifier {
 public:
  explicit Canvas(int sortingOrder = 0) : sortingOrder_(sortingOrder) {}

  int SortingOrder() const { return sortingOrder_; }
  Canvas& SetSortingOrder(int order);

  const Ref<Camera>& WorldCamera() const { return camera_; }
  Canvas& SetWorldCamera(Ref<Camera> camera);
  // Adds a camera to the same object and draws through it.
  Canvas& WithCamera(CameraKind kind = CameraKind::Overlay);

  // While false, the pointer passes through everything below the canvas.
  bool RaycasterEnabled() const { return raycasterEnabled_; }
  Canvas& SetRaycasterEnabled(bool enabled);

 private:
  void Modify(DrawEffect& effect) const override;

  int sortingOrder_;
  Ref<Camera> camera_;
  bool raycasterEnabled_ = true;
};

}  // namespace lorvane::inline engine
