// How long to leave a server alone that keeps failing.
#pragma once

#include <algorithm>

#include "engine/core/seconds.h"

namespace lorvane::screens {

// 2 s after the first failure, and twice as long after each other, up to 64 s.
inline Seconds RetryDelay(int failures) {
  constexpr int MostDoublings = 6;
  return Seconds(1 << std::clamp(failures, 1, MostDoublings));
}

}  // namespace lorvane::screens
