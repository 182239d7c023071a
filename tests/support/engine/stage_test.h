// The base of tests that show something: a stage with a canvas, a finger to touch it and a way to look at it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/container.h"
#include "engine/render/bitmap.h"
#include "engine/render/font.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/scene/stage.h"
#include "support/engine/loop_test.h"

namespace lorvane {

// The screen is 540 x 960 pixels, so the world runs from (-540, -960) to (540, 960). Positions are world
// points. Every gesture steps the frames that it needs.
class StageTest : public LoopTest {
 public:
  StageTest();
  ~StageTest() override;
  void TearDown() override;

  // A canvas that fills the screen. Components below it are injected from Services.
  SceneObject& Root() const { return *root_; }
  Stage& GetStage() { return stage_; }

  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  void Tap(const Ref<SceneObject>& object);
  // Presses, moves evenly over that many frames, and lets go.
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void Send(InputEvent event);

  Bitmap Capture();
  Pixel PixelAt(const Bitmap& capture, Vec2 point);
  void SavePicture(const std::filesystem::path& file);

  // The stage, its screen and its input are bound here.
  Container Services;

 private:
  Font font_;
  Stage stage_;
  Ref<SceneObject> root_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace lorvane
