// Cameras decide which canvases are drawn, and in what order. All of them see the same world.
#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {

class Camera;
class Canvas;

// A base camera draws its canvases and then its stack; an overlay camera draws only while in a stack.
enum class CameraKind { Base, Overlay };

// The overlay cameras of a base camera, from back to front, each with the canvas it was stacked for.
class CameraStack {
 public:
  struct Entry {
    Ref<Camera> Overlay;
    // May be empty.
    Ref<Canvas> Source;
  };

  explicit CameraStack(const Camera& base) : base_(base) {}

  const std::vector<Entry>& Entries() const { return entries_; }
  std::optional<int> IndexOf(const Ref<Camera>& camera) const;
  // A camera that is stacked already is moved. Past the end means at the end.
  void Insert(int index, Entry entry);
  // Puts the camera in front, with the first canvas on or below its object.
  void Push(const Ref<Camera>& camera);
  void Remove(const Ref<Camera>& camera);

 private:
  friend class Camera;

  const Camera& base_;
  std::vector<Entry> entries_;
};

class Camera final : public Component {
 public:
  explicit Camera(CameraKind kind = CameraKind::Overlay);
  ~Camera() override;

  CameraKind Kind() const { return kind_; }
  CameraStack& Stack() { return stack_; }
  const CameraStack& Stack() const { return stack_; }

  // What a base camera clears the screen to.
  Color Background() const { return background_; }
  Camera& SetBackground(Color color);

  // Screen points are pixels from the bottom left.
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;

  // What this camera alone shows now, as a picture of `pixelSize` that later changes do not touch.
  Sprite Snapshot(Vec2i pixelSize) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  CameraKind kind_;
  Color background_ = Color::Black();
  CameraStack stack_{*this};
};

}  // namespace lorvane::inline engine
