// Loads scenes by index, each in place of the one before.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/subject.h"
#include "engine/scene/scene.h"

namespace lorvane::inline engine {

class FrameLoop;
class Stage;

class SceneDirector {
 public:
  SceneDirector(FrameLoop& loop, Stage& stage, Container& rootContainer);
  ~SceneDirector();

  void SetScenes(std::vector<SceneDefinition> scenes) { scenes_ = std::move(scenes); }

  // Queues the load, whether or not anyone subscribes. Loads run in order between the phases of a frame, so a
  // scene is never destroyed from inside its own code. The stream gives the progress, from 0 to 1, once a
  // frame and then completes. An unknown index is logged and loads nothing.
  Observable<float> Load(int index);
  bool IsLoading() const { return !loads_.empty(); }

  // Null before the first load.
  Scene* Current() const { return current_.get(); }
  void Unload();

 private:
  struct PendingLoad {
    int Index = 0;
    Subject<float> Progress;
    int FramesWaited = 0;
  };

  void Advance();
  void Replace(const SceneDefinition& definition);

  Stage& stage_;
  Container& rootContainer_;
  std::vector<SceneDefinition> scenes_;
  std::deque<PendingLoad> loads_;
  std::unique_ptr<Scene> current_;
  Subscription everyFrame_;
};

}  // namespace lorvane::inline engine
