// The engine, put together: the frame loop, the stage, the scenes and the root container.
#pragma once

#include <chrono>

#include "engine/core/callback.h"
#include "engine/core/container.h"
#include "engine/core/frame_loop.h"
#include "engine/host/app_lifecycle.h"
#include "engine/render/font.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/stage.h"

namespace lorvane::inline engine {

// It needs no display: whoever runs it posts input to the stage, ticks it, and draws the stage when they
// like. Its loop is the current one for as long as it lives.
class Host {
 public:
  explicit Host(Vec2i pixelSize);
  // Quits without notice; call Lifecycle().AnnounceQuit() first for an orderly end.
  ~Host();

  FrameLoop& Loop() { return loop_; }
  Stage& GetStage() { return stage_; }
  SceneDirector& Scenes() { return scenes_; }
  AppLifecycle& Lifecycle() { return lifecycle_; }
  // Holds the four above, with the stage's Screen and Input.
  Container& Services() { return services_; }

  // Starts the root container and queues the first scene.
  void Start(std::vector<SceneDefinition> scenes);

  // For whoever ticks it in real time: spends the time until the next frame asleep, or with whatever was
  // given to use it, such as requests that can move on meanwhile. That returns by the time it is given.
  using IdleWait = Callback<void(std::chrono::steady_clock::time_point until)>;
  void SetIdleWait(IdleWait wait) { idleWait_ = std::move(wait); }
  void WaitUntil(std::chrono::steady_clock::time_point until) const;

 private:
  FrameLoop loop_;
  FrameLoop::Scope current_{loop_};
  AppLifecycle lifecycle_;
  Font font_;
  Stage stage_;
  Container services_;
  SceneDirector scenes_{loop_, stage_, services_};
  IdleWait idleWait_;
};

}  // namespace lorvane::inline engine
