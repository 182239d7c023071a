#include "engine/scene/scene_director.h"

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace lorvane::inline engine {
namespace {

// Building a scene is one step. The old one is shown this long first, so that its loading bar can move.
constexpr int FramesBeforeLoad = 2;

}  // namespace

SceneDirector::SceneDirector(FrameLoop& loop, Stage& stage, Container& rootContainer)
    : stage_(stage),
      rootContainer_(rootContainer),
      everyFrame_(loop.OnEveryFrame(FramePhase::Input, [this] { Advance(); })) {}

SceneDirector::~SceneDirector() = default;

Observable<float> SceneDirector::Load(int index) {
  const Subject<float> progress;
  if (index >= 0 && index < std::ssize(scenes_)) {
    loads_.push_back({index, progress});
  } else {
    log::Error("There is no scene with index {}", index);
    progress.OnCompleted();
  }
  return progress;
}

void SceneDirector::Unload() { current_.reset(); }

void SceneDirector::Advance() {
  if (loads_.empty()) return;
  const PendingLoad load = loads_.front();
  if (current_ && load.FramesWaited < FramesBeforeLoad) {
    load.Progress.OnNext(static_cast<float>(++loads_.front().FramesWaited) / (FramesBeforeLoad + 1));
    return;
  }

  loads_.pop_front();
  // The last report goes out while a loading bar in the old scene is still there to take it.
  load.Progress.OnNext(1);
  Replace(scenes_[static_cast<std::size_t>(load.Index)]);
  load.Progress.OnCompleted();
}

void SceneDirector::Replace(const SceneDefinition& definition) {
  Unload();
  current_ = std::make_unique<Scene>(definition.Name, rootContainer_);
  log::Guard("Loading the scene " + definition.Name, [&] {
    definition.Build(*current_);
    current_->Open(stage_.Root());
  });
}

}  // namespace lorvane::inline engine
