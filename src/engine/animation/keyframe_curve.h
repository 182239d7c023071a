// A value drawn through keyframes.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"

namespace lorvane::inline engine {

struct Keyframe {
  float Time = 0;
  float Value = 0;
  Ease Approach = Ease::Smooth;  // how the curve comes here from the key before
};

// KeyframeCurve pop{{0, 0}, {0.3f, 1.2f, Ease::Decelerate}, {1, 1}};
class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  KeyframeCurve(std::initializer_list<Keyframe> keys);

  static KeyframeCurve Constant(float value) { return {Keyframe{0, value}}; }
  // From `from` at time 0 to `to` at time 1.
  static KeyframeCurve Between(float from, float to, Ease ease) { return {{0, from}, {1, to, ease}}; }

  // Flat before the first key and after the last; 0 when there is none.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace lorvane::inline engine
