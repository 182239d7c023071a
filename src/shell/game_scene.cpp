#include "shell/game_scene.h"

#include "contracts/relays.h"
#include "engine/scene/scene.h"
#include "presentation/camera/camera_stack_manager.h"

namespace lorvane::shell {

void BuildGameScene(Scene& scene) {
  Container& container = scene.Services();
  SceneObject& cameras = scene.Root().AddChild("cameras");
  Camera& baseCamera = cameras.Add<Camera>(CameraKind::Base);
  BindComponent(container, cameras.Add<presentation::CameraStackManager>(baseCamera));
  container.BindInstance(std::shared_ptr<CameraStack>(baseCamera.shared_from_this(), &baseCamera.Stack()));

  contracts::GameSceneRelaysInstaller(container);
}

}  // namespace lorvane::shell
