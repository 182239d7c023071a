/*
 * Posts each request to the main thread, holding the stream only weakly, so one that arrives after
 * its destruction is dropped.
 */
#include "foundation/scene_loading/scene_loader_stream.h"

namespace lorvane::inline foundation {

void SceneLoaderStream::LoadScene(SceneData sceneData) {
  mainThread_.Run([weakSelf = std::weak_ptr(self_), sceneData = std::move(sceneData)] {
    if (const auto self = weakSelf.lock()) (*self)->OnNext(sceneData);
  });
}

}  // namespace lorvane::inline foundation
