/*
 * Moves a slider evenly from one value to another: Begin records the ends and the start time, and
 * each Advance sets the value for the present moment until the duration is up.
 */
#include "presentation/controls/slider_snap.h"

#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/ui/slider.h"

namespace lorvane::presentation {

void SliderSnap::Begin(float from, float to, Seconds duration) {
  from_ = from;
  to_ = to;
  began_ = FrameLoop::Current().UnscaledTime();
  duration_ = duration;
  running_ = true;
}

void SliderSnap::Advance(Slider& slider) {
  if (!running_) return;
  const Seconds elapsed = FrameLoop::Current().UnscaledTime() - began_;
  running_ = elapsed < duration_;
  // The last step sets to_ itself, and a zero duration goes there at once without a division.
  slider.SetValue(running_ ? std::lerp(from_, to_, static_cast<float>(elapsed / duration_)) : to_);
}

}  // namespace lorvane::presentation
