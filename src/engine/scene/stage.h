// The running scene tree: updates its components, lays it out, and tells what shows and what a point hits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/inline_pictures.h"
#include "engine/scene/compositor.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/screen.h"

namespace lorvane::inline engine {

class Font;
class FrameLoop;

class Stage {
 public:
  Stage(FrameLoop& loop, const Font& font, Vec2i pixelSize);
  ~Stage();

  // Fills the screen and outlasts every scene.
  SceneObject& Root() const { return *root_; }
  // Binds the stage, its screen and its input there, and injects its objects from there.
  void BindTo(Container& container);
  // Objects below `root` are injected from `container`, which must outlive them.
  static void SetContainer(SceneObject& root, Container& container);

  Screen& GetScreen() { return screen_; }
  Input& GetInput() { return input_; }
  const Font& GetFont() const { return font_; }
  InlinePictures& GetInlinePictures() { return inlinePictures_; }

  // Settles every pending layout now, for code that needs sizes before the frame is drawn.
  void UpdateLayout();
  // The front-most object that catches the pointer there, if any.
  Ref<SceneObject> HitTest(Vec2 worldPoint);
  // What shows now. Valid until the tree changes.
  const Compositor& Composed();
  const DrawList& Drawing();
  // Moves on whenever the picture may have changed: while it stands still there is nothing to draw. It moves
  // once between two drawings, so whoever watches it draws (or composes) when it has moved.
  std::uint64_t Revision() const { return revision_; }

 private:
  friend class Camera;
  friend class Component;
  friend class SceneObject;

  void ReadInput();
  void Update();
  void LateUpdate();
  void EndFrame();
  void Schedule(Component& component);
  void ListCameras();
  void FitRootToScreen();

  const Font& font_;
  Screen screen_;
  Input input_;
  InlinePictures inlinePictures_;
  Ref<SceneObject> root_;
  std::vector<Ref<Component>> scheduled_;
  std::vector<Ref<SceneObject>> doomed_;
  std::vector<const Camera*> baseCameras_;
  std::vector<const Camera*> cameraOrder_;
  Compositor compositor_;
  DrawList drawing_;
  std::uint64_t revision_ = 1;
  std::uint64_t composedRevision_ = 0;
  bool arranging_ = false;
  CompositeDisposable subscriptions_;
};

}  // namespace lorvane::inline engine
