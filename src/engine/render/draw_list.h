// One frame's drawing, back to front, in world space: all that the renderer knows of a scene.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/mesh.h"

namespace lorvane::inline engine {

inline constexpr int NoClip = -1;

// A rectangle, perhaps rounded, outside which nothing shows. Clips nest.
struct Clip {
  Rect Area;
  float Radius = 0;
  Affine ToWorld;
  int Parent = NoClip;

  bool Contains(Vec2 worldPoint) const;
};

struct DrawItem {
  const Mesh* Shape = nullptr;
  Affine ToWorld;
  Color Tint;
  int ClipIndex = NoClip;
};

struct DrawList {
  // The part of the world that fills the target.
  Rect View;
  Color Background = Color::Black();
  std::vector<DrawItem> Items;
  std::vector<Clip> Clips;
};

// A draw list with its own copy of every mesh, so that it outlives the scene it shows.
struct Recording {
  Recording(DrawList list, Vec2i pixelSize);
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // The pictures from files that it draws, each once.
  std::vector<Sprite> Pictures() const;

  DrawList List;
  Vec2i PixelSize;
  std::deque<Mesh> Meshes;
};

}  // namespace lorvane::inline engine
