// Lets anything ask for a scene to be loaded in place of the current one.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/frame_loop.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::inline foundation {

struct SceneData {
  int idx = 0;
  // May be empty. Hears the progress, from 0 to 1, once a frame.
  Callback<void(float)> progress;
};

class ISceneLoaderStream : public IStream<SceneData> {
 public:
  // From any thread.
  virtual void LoadScene(SceneData sceneData) = 0;
};

class SceneLoaderStream final : public SubjectStream<ISceneLoaderStream> {
 public:
  void LoadScene(SceneData sceneData) override;

 private:
  MainThread mainThread_ = FrameLoop::Current().Main();
  // Tells a request from another thread whether the stream is still there when it arrives.
  std::shared_ptr<SceneLoaderStream*> self_ = std::make_shared<SceneLoaderStream*>(this);
};

}  // namespace lorvane::inline foundation
