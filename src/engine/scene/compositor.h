// Flattens the scene tree into what shows, back to front: the one order for drawing and for hit-testing.
#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/ref.h"

namespace lorvane::inline engine {

class Camera;
class Canvas;
class Drawable;
class SceneObject;

class Compositor {
 public:
  struct Item {
    Drawable* Source = nullptr;
    Affine ToWorld;
    // Of the groups above it.
    float Alpha = 1;
    int ClipIndex = NoClip;
    bool Hittable = true;
  };

  // The items point into the tree: compose again after any change to it.
  void Compose(const SceneObject& root, std::span<const Camera* const> cameras, bool withOverlays);

  std::span<const Item> Items() const { return items_; }
  // Around what the masks leave of the item's rectangle, in world space.
  Rect ClippedBounds(const Item& item) const;
  Drawable* HitTest(Vec2 worldPoint) const;
  void Fill(DrawList& list) const;

 private:
  struct State {
    Affine ToWorld;
    float Alpha = 1;
    int ClipIndex = NoClip;
    bool Hittable = true;
    // Null outside every canvas.
    const Canvas* Layer = nullptr;
    int CameraRank = 0;
  };
  // Consecutive items of one canvas.
  struct Run {
    int CameraRank = 0;
    int SortingOrder = 0;
    std::size_t Begin = 0;
    std::size_t End = 0;
  };

  bool IsClippedAway(const Item& item, Vec2 worldPoint) const;
  void Visit(const SceneObject& object, State state);
  bool EnterCanvas(const Canvas& canvas, State& state) const;
  void Append(Drawable& drawable, const State& state);

  std::span<const Camera* const> cameras_;
  bool withOverlays_ = true;
  std::vector<Item> inTreeOrder_;
  std::vector<Run> runs_;
  std::vector<Item> items_;
  std::vector<Clip> clips_;
};

}  // namespace lorvane::inline engine
