/*
 * Sorts each frame into one of five classes by its length, and keeps the longest and the summed
 * time.
 */
#include "foundation/frame_pace/frame_pace.h"

#include <algorithm>

#include <fmt/format.h>

namespace lorvane::inline foundation {

void FramePaceData::Count(float frameSeconds) {
  const auto reaches = [frameSeconds](float framesPerSecond) { return frameSeconds <= 1 / framesPerSecond; };
  // Tested from the fastest down, because a slow limit admits fast frames too. A frame of 0.040 s
  // misses 1/29 (0.034) but meets 1/19 (0.053), so it is MediumLow.
  ++(reaches(59)   ? Perfect
     : reaches(29) ? Acceptable
     : reaches(19) ? MediumLow
     : reaches(14) ? Low
                   : UltraLow);
  Max = std::max(Max, frameSeconds);
  Duration += frameSeconds;
}

std::string FramePaceData::ToString() const {
  return fmt::format(
      "Count: {}, UltraLow: {}, Low: {}, MediumLow: {}, Acceptable: {}, Perfect: {}, , Max: {}", Total(),
      UltraLow, Low, MediumLow, Acceptable, Perfect, Max);
}

}  // namespace lorvane::inline foundation
