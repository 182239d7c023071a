// The steady glide of a released slider to its resting value. It runs on real time.
#pragma once

#include "engine/core/seconds.h"

namespace lorvane::inline engine {
class Slider;
}

namespace lorvane::presentation {

inline constexpr Seconds DefaultSnapTime = 120ms;

class SliderSnap {
 public:
  bool IsRunning() const { return running_; }
  void Begin(float from, float to, Seconds duration);
  void Stop() { running_ = false; }
  // Once a frame.
  void Advance(Slider& slider);

 private:
  float from_ = 0;
  float to_ = 0;
  Seconds began_{};
  Seconds duration_{};
  bool running_ = false;
};

}  // namespace lorvane::presentation
