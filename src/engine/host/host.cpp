#include "engine/host/host.h"

#include <thread>

#include "engine/core/packaged.h"

namespace lorvane::inline engine {

Host::Host(Vec2i pixelSize)
    : font_(PackagedFolder() / Font::PackagedFile, PackagedFolder() / Font::PackagedFallbacks),
      stage_(loop_, font_, pixelSize) {
  services_.BindReference(loop_);
  services_.BindReference(lifecycle_);
  services_.BindReference(scenes_);
  stage_.BindTo(services_);
}

Host::~Host() {
  // Whatever the game does as it goes is timed by its own loop, even while another host's is current.
  const FrameLoop::Scope current(loop_);
  scenes_.Unload();
  services_.Dispose();
  stage_.Root().DestroyNow();
}

void Host::WaitUntil(std::chrono::steady_clock::time_point until) const {
  idleWait_ ? idleWait_(until) : std::this_thread::sleep_until(until);
}

void Host::Start(std::vector<SceneDefinition> scenes) {
  scenes_.SetScenes(std::move(scenes));
  scenes_.Load(0);
  services_.Start();
}

}  // namespace lorvane::inline engine
