/*
 * Extends the moving bar with a label, which is rewritten only when the whole part of the
 * interpolated value changes.
 */
#include "presentation/graphics/filled_sliced_progress_with_text.h"

#include <cmath>

#include "engine/ui/label.h"

namespace lorvane::presentation {

void FilledSlicedProgressWithText::SetValues(std::int64_t from, std::int64_t to, std::int64_t min,
                                             std::int64_t max) {
  valueFrom_ = from;
  valueTo_ = to;
  max_ = max;
  // Forces a rewrite even if the number stays the same, as the maximum may differ. The fields must
  // be set before the base call, which runs Update.
  shown_.reset();
  FilledSlicedProgress::SetValues(from, to, min, max);
}

void FilledSlicedProgressWithText::Update() {
  FilledSlicedProgress::Update();
  const float value = std::lerp(static_cast<float>(valueFrom_), static_cast<float>(valueTo_), Progress());
  const auto whole = static_cast<std::int64_t>(value);
  if (!label_ || shown_ == whole) return;

  shown_ = whole;
  const std::string count = std::to_string(std::lround(value));
  // Beyond the maximum the count stands alone: 12 of 10 reads "12".
  label_->SetText(value > static_cast<float>(max_) ? count : fmt::format("{}/{}", count, max_));
}

}  // namespace lorvane::presentation
