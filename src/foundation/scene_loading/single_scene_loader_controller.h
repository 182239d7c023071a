// Carries out the requests of the scene loader stream.
#pragma once

#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class SceneDirector;
}

namespace lorvane::inline foundation {

class ISceneLoaderStream;

// Every request is loaded, in order; only the newest one hears its progress.
class SingleSceneLoaderController final : public AbstractController<SingleSceneLoaderController> {
 private:
  void InitializeController() override;

  Inject<ISceneLoaderStream> sceneLoaderStream_{*this};
  Inject<SceneDirector> director_{*this};
};

void SceneLoaderInstaller(Container& container);

}  // namespace lorvane::inline foundation
