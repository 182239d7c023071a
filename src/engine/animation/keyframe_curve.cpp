/*
 * Finds the two keyframes around a time and eases from one value to the next.
 */
#include "engine/animation/keyframe_curve.h"

#include <algorithm>
#include <cmath>

namespace lorvane::inline engine {

KeyframeCurve::KeyframeCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
  // Stable, so keys at the same time keep their given order and make a jump to the last.
  std::ranges::stable_sort(keys_, {}, &Keyframe::Time);
}

float KeyframeCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The next key is strictly later than `time` and the previous one is not, so the division below
  // cannot be by zero.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::Time);
  if (next == keys_.begin()) return keys_.front().Value;
  if (next == keys_.end()) return keys_.back().Value;
  const Keyframe& previous = *std::prev(next);
  const float progress = (time - previous.Time) / (next->Time - previous.Time);
  return std::lerp(previous.Value, next->Value, Eased(next->Approach, progress));
}

}  // namespace lorvane::inline engine
