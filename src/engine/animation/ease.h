// Easing: how a motion spreads its progress over its time.
#pragma once

namespace lorvane::inline engine {

enum class Ease {
  Linear,
  Smooth,  // starts and ends gently
  Accelerate,
  Decelerate,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  InBack,   // draws back before leaving
  OutBack,  // overshoots, then settles
  OutElastic,
  OutBounce,
};

// Maps 0 to 0 and 1 to 1; `progress` is clamped to that range, the result is not.
float Eased(Ease ease, float progress);

}  // namespace lorvane::inline engine
