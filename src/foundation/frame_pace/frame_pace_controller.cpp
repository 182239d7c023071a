/*
 * Adds each frame's unscaled time to a batch and publishes it when full.
 */
#include "foundation/frame_pace/frame_pace_controller.h"

#include <utility>

#include "engine/core/frame_loop.h"

namespace lorvane::inline foundation {

void FramePaceController::InitializeController() {
  EveryUpdate().Subscribe([this] { MeasureFrame(); }).AddTo(Disposable);
}

void FramePaceController::MeasureFrame() {
  // Pausing keeps the partial batch. Stop followed by Start before the next update keeps it too,
  // since only this line discards it.
  if (!started_) batch_ = {};
  if (!started_ || paused_) return;
  batch_.Count(static_cast<float>(FrameLoop::Current().UnscaledDeltaTime().count()));
  if (batch_.Duration >= BatchDuration) reports_.OnNext(std::exchange(batch_, {}));
}

}  // namespace lorvane::inline foundation
