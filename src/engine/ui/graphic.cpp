/*
 * Keeps a mesh that is rebuilt lazily: MarkMeshDirty sets a flag and asks for a redraw, and
 * CurrentMesh builds when the mesh is next wanted.
 */
#include "engine/ui/graphic.h"

#include <utility>

namespace lorvane::inline engine {

Graphic& Graphic::SetColor(Color color) {
  if (std::exchange(color_, color) != color && IsActiveAndEnabled()) RequestRedraw();
  return *this;
}

Graphic& Graphic::SetRaycastTarget(bool target) {
  raycastTarget_ = target;
  return *this;
}

Graphic& Graphic::SetRaycastMargin(Insets margin) {
  raycastMargin_ = margin;
  return *this;
}

const Mesh& Graphic::CurrentMesh() {
  // The flag is cleared before building, so a change marked during BuildMesh is kept for the next
  // call.
  if (std::exchange(meshDirty_, false)) {
    mesh_.Clear();
    BuildMesh(mesh_);
  }
  return mesh_;
}

bool Graphic::CatchesPointer(Vec2 localPoint) const {
  const auto [left, top, right, bottom] = raycastMargin_;
  // Insets shrink a rectangle, so the margin is negated to grow it.
  return raycastTarget_ && Object().LocalRect().Inset({-left, -top, -right, -bottom}).Contains(localPoint);
}

void Graphic::MarkMeshDirty() {
  meshDirty_ = true;
  if (IsActiveAndEnabled()) RequestRedraw();
}

}  // namespace lorvane::inline engine
