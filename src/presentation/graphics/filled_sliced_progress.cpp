/*
 * Converts values into fill fractions and moves the image between them. Every SetValues form ends
 * in the one that takes two floats, whose reset of the progress runs Update at once.
 */
#include "presentation/graphics/filled_sliced_progress.h"

#include <cmath>

namespace lorvane::presentation {
namespace {

// In a range of 0 to 20, 5 gives 0.25 and 25 gives 1.25; the image limits the fill later.
float Fraction(std::int64_t value, std::int64_t min, std::int64_t max) {
  if (max == min) return value >= max ? 1 : 0;
  return static_cast<float>(value - min) / static_cast<float>(max - min);
}

}  // namespace

void FilledSlicedProgress::SetProgress(float progress) {
  progress_ = progress;
  Update();
}

void FilledSlicedProgress::SetValues(std::int64_t from, std::int64_t to, std::int64_t min, std::int64_t max) {
  SetValues(Fraction(from, min, max), Fraction(to, min, max));
}

void FilledSlicedProgress::SetValues(std::int64_t from, std::int64_t to, std::int64_t min, std::int64_t max,
                                     float forceInitialProgress) {
  SetValues(from, to, min, max);
  // Has to come second, because SetValues has just written its own fill.
  image_->SetFillAmount(forceInitialProgress);
}

void FilledSlicedProgress::SetValues(float from, float to) {
  from_ = from;
  to_ = to;
  SetProgress(0);
}

void FilledSlicedProgress::Update() { image_->SetFillAmount(std::lerp(from_, to_, progress_)); }

}  // namespace lorvane::presentation
