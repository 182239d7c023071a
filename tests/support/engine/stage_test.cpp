/*
 * Turns gestures in world points into input events and draws the stage off screen when asked. Each
 * gesture goes through Send, which posts one event and steps one frame, so a tap takes two frames.
 */
#include "support/engine/stage_test.h"

#include "engine/core/packaged.h"
#include "engine/scene/canvas.h"

namespace lorvane {

StageTest::StageTest()
    : font_(PackagedFolder() / Font::PackagedFile, PackagedFolder() / Font::PackagedFallbacks),
      stage_(Loop, font_, {540, 960}) {
  stage_.BindTo(Services);
  root_ = stage_.Root().AddChild("Test").Stretch();
  root_->Add<Canvas>();
}

StageTest::~StageTest() = default;

// The tasks end first and the scene goes last, so that what is shut down earlier can still reach
// the scene's objects.
void StageTest::TearDown() {
  LoopTest::TearDown();
  Services.Dispose();
  stage_.Root().DestroyNow();
}

void StageTest::Send(InputEvent event) {
  stage_.GetInput().Post(std::move(event));
  StepFrames();
}

void StageTest::Press(Vec2 point) { Send(PointerPressed{stage_.GetScreen().WorldToScreen(point)}); }
void StageTest::MoveTo(Vec2 point) { Send(PointerMoved{stage_.GetScreen().WorldToScreen(point)}); }
void StageTest::Release() { Send(PointerReleased{}); }

void StageTest::Tap(Vec2 point) {
  Press(point);
  Release();
}

// Lays out first, so that the center is right for an object that was added or moved since the last
// frame.
void StageTest::Tap(const Ref<SceneObject>& object) {
  stage_.UpdateLayout();
  Tap(object->WorldCenter());
}

// With 10 frames the first move is a tenth of the way and the last lands exactly on the end; press
// and release bring the total to 12 frames.
void StageTest::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int frame = 1; frame <= frames; ++frame)
    MoveTo(glm::mix(from, to, static_cast<float>(frame) / frames));
  Release();
}

Bitmap StageTest::Capture() {
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>(font_);
  return renderer_->Capture(stage_.Drawing(), stage_.GetScreen().PixelSize());
}

// Screen rows count from the bottom and bitmap rows from the top: at a height of 960, screen row 0
// is bitmap row 959. The capture must have the stage's current size.
Pixel StageTest::PixelAt(const Bitmap& capture, Vec2 point) {
  const Vec2i pixel = stage_.GetScreen().WorldToScreen(point);
  return capture.At(pixel.x, capture.Size().y - 1 - pixel.y);
}

void StageTest::SavePicture(const std::filesystem::path& file) {
  EXPECT_TRUE(Capture().SavePng(file)) << file;
}

}  // namespace lorvane
