/*
 * Rolls a shown figure towards its target a step at a time, and formats a balance as progress
 * through a stack.
 */
#include "hud/wallet/rolling_number.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

namespace lorvane::hud {
namespace {

// The pace is always that which would cover the remaining distance in this time.
constexpr Seconds TargetDuration = 0.25s;

std::int64_t StepFor(Seconds timePerUnit, Seconds frame) {
  for (const int step : {100, 10}) {
    // At 60 frames a second, 2000 away moves by 100, 300 away by 10, and 30 away by 1.
    if (timePerUnit < frame / step) return step;
  }
  return 1;
}

}  // namespace

bool RollingNumber::Advance(Seconds elapsed) {
  const std::int64_t distance = std::int64_t{target_} - shown_;
  if (distance == 0) return false;

  sinceLastStep_ += elapsed;
  const Seconds timePerUnit = TargetDuration / static_cast<double>(std::abs(distance));
  if (sinceLastStep_ < timePerUnit) return false;

  sinceLastStep_ = 0s;
  const std::int64_t step = StepFor(timePerUnit, elapsed);
  // The clamp keeps the sign of the distance and stops the last step from overshooting.
  shown_ += static_cast<int>(std::clamp(distance, -step, step));
  return true;
}

std::string StackText(int value, int stack) {
  // Taking one off before the remainder makes 20 read 19 % 10 + 1 = 10. The stack must not be
  // zero.
  return fmt::format("{}/{}", value > stack ? (value - 1) % stack + 1 : value, stack);
}

}  // namespace lorvane::hud
