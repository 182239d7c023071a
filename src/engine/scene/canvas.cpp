/*
 * Holds a canvas's order, camera and pointer setting, requests a redraw when they change, and
 * passes the canvas to the compositor through Modify.
 */
#include "engine/scene/canvas.h"

#include <utility>

namespace lorvane::inline engine {

Canvas& Canvas::SetSortingOrder(int order) {
  if (std::exchange(sortingOrder_, order) != order) RequestRedraw();
  return *this;
}

Canvas& Canvas::SetWorldCamera(Ref<Camera> camera) {
  camera_ = std::move(camera);
  RequestRedraw();
  return *this;
}

Canvas& Canvas::WithCamera(CameraKind kind) { return SetWorldCamera(Object().Add<Camera>(kind)); }

Canvas& Canvas::SetRaycasterEnabled(bool enabled) {
  if (std::exchange(raycasterEnabled_, enabled) != enabled) RequestRedraw();
  return *this;
}

void Canvas::Modify(DrawEffect& effect) const {
  effect.Layer = this;
  // A disabled canvas still sets the layer but hides its whole subtree, so nothing below falls
  // back to a canvas further up.
  effect.Hidden |= !IsEnabled();
  effect.BlocksRaycasts &= raycasterEnabled_;
}

}  // namespace lorvane::inline engine
