/*
 * Turns each scene request into a load by the director, on the main thread.
 */
#include "foundation/scene_loading/single_scene_loader_controller.h"

#include "engine/scene/scene_director.h"
#include "foundation/binding.h"
#include "foundation/scene_loading/scene_loader_stream.h"

namespace lorvane::inline foundation {

void SingleSceneLoaderController::InitializeController() {
  // The progress callback is attached inside Select, so Switch detaches it together with the older
  // load when a new request comes.
  sceneLoaderStream_->ObserveOnMainThread()
      .Select([this](const SceneData& request) { return director_->Load(request.idx).Do(request.progress); })
      .Switch()
      .Subscribe()
      .AddTo(Disposable);
}

void SceneLoaderInstaller(Container& container) {
  BindStream<SceneLoaderStream, ISceneLoaderStream>(container);
  BindController<SingleSceneLoaderController>(container);
}

}  // namespace lorvane::inline foundation
