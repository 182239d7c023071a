/*
 * Keeps the landscapes under one object and a single image over them for the fade. Showing a
 * picture only adds a child, while a transition first takes a snapshot of the camera's view, then
 * destroys the old children and adds the new one. OnAdded creates the camera and both objects, so
 * it has to run before the other methods.
 */
#include "presentation/backgrounds/background_exposer.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/assets/pictures.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "presentation/backgrounds/scenery.h"
#include "presentation/kit/look.h"

namespace lorvane::presentation {
namespace {

constexpr int MaxSnapshotHeight = 2048;
constexpr Color GreenScreen{0, 1, 0, 1};

}  // namespace

void BackgroundExposer::OnAdded() {
  rootCamera_ = Object().Stretch().Add<Canvas>().WithCamera(CameraKind::Base).WorldCamera();
  rootCamera_->SetBackground(look::Teal);
  root_ = Object().AddChild("landscape").Stretch();
  screenshotImage_ =
      Object().AddChild("previous").Stretch().SetActive(false).Add<Image>(Sprite(), ImageType::Cover);
}

// Earlier pictures stay in place until the next TransitTo destroys them.
void BackgroundExposer::ShowImmediate(const Sprite& picture, std::string_view address) {
  SceneObject& shown = root_->AddChild("picture").Stretch();
  shown.Add<Image>(picture, ImageType::Cover);
  AddScenery(shown, address, *pictures_);
}

void BackgroundExposer::TransitTo(const Sprite& picture, std::string_view address) {
  if (!root_->Children().empty()) {
    // A snapshot and not the old picture, so that a fade in the middle of another does not jump.
    FadeOut(rootCamera_->Snapshot(SnapshotSize(GetStage()->GetScreen().PixelSize())));
    // Must follow the snapshot, which needs the old picture still in view.
    root_->DestroyChildren();
  }
  ShowImmediate(picture, address);
}

void BackgroundExposer::EnableGreenScreen() {
  root_->SetActive(false);
  rootCamera_->SetBackground(GreenScreen);
}

void BackgroundExposer::FadeOut(const Sprite& snapshot) {
  screenshotImage_->SetSprite(snapshot).Object().SetActive(true);
  // The image lets go of the snapshot before ReleaseUnused runs.
  Animate(Timeline().Fade(screenshotImage_, 1, 0, FadeTime).Then().Signal([this](SceneObject&) {
    screenshotImage_->SetSprite({}).Object().SetActive(false);
    pictures_->ReleaseUnused();
  }));
}

Vec2i SnapshotSize(Vec2i screen) {
  // Multiplying before dividing keeps the proportion in whole numbers: 1440 by 3200 gives a height
  // of 2048 and a width of 2048 * 1440 / 3200 = 921. The screen's height must not be zero.
  const int height = std::min(screen.y, MaxSnapshotHeight);
  return {height * screen.x / screen.y, height};
}

BackgroundExposer& AddBackground(Scene& scene) {
  auto& background = scene.Root().AddChild("Background").Add<BackgroundExposer>();
  BindComponent(scene.Services(), background);
  return background;
}

}  // namespace lorvane::presentation
