/*
 * Sums frame time while running and not paused, then publishes the total.
 */
#include "foundation/frame_pace/load_game_controller.h"

#include <utility>

#include "engine/core/frame_loop.h"

namespace lorvane::inline foundation {

void LoadGameController::InitializeController() {
  EveryUpdate()
      .Where([this] { return running_ && watching_; })
      .Subscribe([this] { seconds_ += static_cast<float>(FrameLoop::Current().DeltaTime().count()); })
      .AddTo(Disposable);
}

void LoadGameController::Stop() {
  // Clears running_ before publishing, so a repeated Stop, even from a subscriber, publishes
  // nothing.
  if (std::exchange(running_, false)) stop_.OnNext(GetMsValue());
}

}  // namespace lorvane::inline foundation
