/*
 * Fills the start-up scene. The scenery comes first because it yields the camera stack, which the
 * loading screen's canvas then joins. The bindings for the chooser and the two controllers follow
 * once the screen stands.
 */
#include "shell/start_up/start_up_scene.h"

#include "engine/scene/scene.h"
#include "foundation/binding.h"
#include "presentation/backgrounds/startup_background_controller.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/kit/kit.h"
#include "shell/scenery.h"
#include "shell/start_up/loading_screen.h"
#include "shell/start_up/profile_chooser.h"
#include "shell/start_up/start_up_controller.h"

namespace lorvane::shell {

void BuildStartUpScene(Scene& scene) {
  Container& container = scene.Services();
  presentation::CameraStackManager& cameras = AddScenery(scene);

  presentation::Kit kit(container, scene.Root().AddChild("Loading"));
  const LoadingScreen screen = BuildLoadingScreen(kit);
  cameras.AddCanvasToStack(screen.Canvas);
  // Puts the built screen into the container, so that what is resolved there can reach its parts.
  container.BindValue(screen);

  container.Bind<ProfileChooser>();
  BindController<StartUpController>(container);
  BindController<presentation::StartupBackgroundController>(container);
}

}  // namespace lorvane::shell
