// The landscape behind everything, and the fade from one to the next.
#pragma once

#include <string_view>

#include "engine/core/seconds.h"
#include "engine/scene/camera.h"

namespace lorvane::inline engine {
class Image;
class Pictures;
class Scene;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

// Its object fills the screen, whatever the shape, and carries the scene's base camera.
class BackgroundExposer final : public Component {
 public:
  static constexpr Seconds FadeTime{0.6};

  const Ref<Camera>& RootCamera() const { return rootCamera_; }

  // Over whatever is shown, with what moves over the landscape at that address.
  void ShowImmediate(const Sprite& picture, std::string_view address = {});
  // What was shown fades out over the new picture.
  void TransitTo(const Sprite& picture, std::string_view address = {});
  // For filming the interface alone.
  void EnableGreenScreen();

 private:
  void OnAdded() override;
  void FadeOut(const Sprite& snapshot);

  Inject<Pictures> pictures_{*this};
  Ref<Camera> rootCamera_;
  Ref<SceneObject> root_;
  Ref<Image> screenshotImage_;
};

// The screen's size in pixels, scaled down to what any texture can hold.
Vec2i SnapshotSize(Vec2i screen);

// Adds the background to a scene that is being built, and binds it.
BackgroundExposer& AddBackground(Scene& scene);

}  // namespace lorvane::presentation
