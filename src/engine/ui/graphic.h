// The base of everything visible: builds a mesh for its rectangle and keeps it until something changes.
#pragma once

#include "engine/scene/drawable.h"

namespace lorvane::inline engine {

class Graphic : public Drawable {
 public:
  // Multiplies the mesh's colours; changing it does not rebuild the mesh.
  Color GetColor() const { return color_; }
  virtual Graphic& SetColor(Color color);
  float Alpha() const { return color_.A; }
  Graphic& SetAlpha(float alpha) { return SetColor(color_.WithAlpha(alpha)); }

  // Whether it catches the pointer, even when transparent. Off unless asked for.
  bool IsRaycastTarget() const { return raycastTarget_; }
  Graphic& SetRaycastTarget(bool target = true);
  // Grows the touch area beyond the rectangle.
  Graphic& SetRaycastMargin(Insets margin);

  const Mesh& CurrentMesh() final;
  Color Tint() const override { return color_; }
  bool CatchesPointer(Vec2 localPoint) const override;

 protected:
  // Fills an empty mesh, usually over Object().LocalRect().
  virtual void BuildMesh(Mesh& mesh) = 0;
  void MarkMeshDirty();
  // For setters: stores a new value and rebuilds the mesh. Tells whether it differed.
  template <class T>
  bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    MarkMeshDirty();
    return true;
  }
  void OnRectChanged() override { MarkMeshDirty(); }

 private:
  Mesh mesh_;
  Color color_;
  Insets raycastMargin_;
  bool meshDirty_ = true;
  bool raycastTarget_ = false;
};

// Shows nothing and catches the pointer: a touch area, or a shield over the screen.
class HitArea final : public Graphic {
 private:
  void OnAdded() override { SetRaycastTarget(); }
  void BuildMesh(Mesh&) override {}
};

}  // namespace lorvane::inline engine
