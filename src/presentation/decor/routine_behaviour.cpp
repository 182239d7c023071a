/*
 * Ties a coroutine to the time a component is enabled, giving each run a fresh cancellation
 * source.
 */
#include "presentation/decor/routine_behaviour.h"

#include "engine/core/frame_loop.h"

namespace lorvane::presentation {

Task<> RoutineBehaviour::Over(float seconds, Callback<void(float)> step, CancellationToken token) {
  float elapsed = 0;
  do {
    co_await NextFrame(token);
    elapsed += static_cast<float>(FrameLoop::Current().DeltaTime().count());
    // The last call gets exactly 1, however far the frame overshoots; zero seconds gives one call
    // and no division.
    step(elapsed < seconds ? elapsed / seconds : 1);
  } while (elapsed < seconds);
}

void RoutineBehaviour::Start() {
  hasStarted_ = true;
  OnEnable();
}

void RoutineBehaviour::OnEnable() {
  // Start calls this itself, so an earlier enabling is ignored and the routine is not launched
  // twice.
  if (!hasStarted_) return;
  running_ = {};
  Tasks().Forget(Routine(running_.Token()));
}

}  // namespace lorvane::presentation
