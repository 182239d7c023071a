/*
 * Builds the background first, since its root camera is the base for the camera stack manager.
 */
#include "shell/scenery.h"

#include "engine/scene/scene.h"
#include "presentation/backgrounds/background_exposer.h"
#include "presentation/camera/camera_stack_manager.h"

namespace lorvane::shell {

presentation::CameraStackManager& AddScenery(Scene& scene) {
  Camera& baseCamera = *presentation::AddBackground(scene).RootCamera();
  auto& cameras = scene.Root().AddChild("cameras").Add<presentation::CameraStackManager>(baseCamera);
  BindComponent(scene.Services(), cameras);
  // This pointer shares ownership of the camera but points at its stack, so holding the stack
  // keeps the camera alive.
  scene.Services().BindInstance(
      std::shared_ptr<CameraStack>(baseCamera.shared_from_this(), &baseCamera.Stack()));
  return cameras;
}

}  // namespace lorvane::shell
