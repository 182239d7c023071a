// The base of tests that build screens from the kit, with the packaged pictures and texts.
#pragma once

#include <string_view>

#include "engine/scene/camera.h"
#include "presentation/kit/kit.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {

class KitTest : public StageTest {
 public:
  KitTest();

  // Builds a template off stage, as the game does, then shows it in front of everything and lays it out.
  template <class Build>
  auto Show(Build build) {
    const Ref<SceneObject> root = SceneObject::Create("screen");
    Kit kit(Services, *root);
    auto exposer = build(kit);
    Present(*root);
    return exposer;
  }

  // The paths of the visible labels whose text does not fit.
  std::vector<std::string> OverflowingLabels();

  Camera& BaseCamera() const { return *camera_; }

 private:
  void Present(SceneObject& root);

  Ref<Camera> camera_;
};

}  // namespace lorvane::presentation
