// How components take part in drawing and hit-testing.
#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {

class Canvas;

// A component that shows a mesh. Graphic is the one to derive from.
class Drawable : public Component {
 public:
  virtual const Mesh& CurrentMesh() = 0;
  // Multiplies every colour of the mesh.
  virtual Color Tint() const = 0;
  virtual bool CatchesPointer(Vec2 localPoint) const = 0;
};

// What the components of one object do to it and to everything below it.
struct DrawEffect {
  float Alpha = 1;
  bool Hidden = false;
  bool BlocksRaycasts = true;
  // Clips to the object's rectangle, with this corner radius.
  std::optional<float> ClipRadius;
  Insets ClipPadding;
  // Set where a canvas begins.
  const Canvas* Layer = nullptr;
};

class IDrawModifier {
 public:
  // Called for disabled components too.
  virtual void Modify(DrawEffect& effect) const = 0;

 protected:
  ~IDrawModifier() = default;
};

}  // namespace lorvane::inline engine
