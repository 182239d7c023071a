// A moving bar with a label that counts along: "3/4".
#pragma once

#include <optional>

#include "presentation/graphics/filled_sliced_progress.h"

namespace lorvane::inline engine {
class Label;
}

namespace lorvane::presentation {

class FilledSlicedProgressWithText final : public FilledSlicedProgress {
 public:
  // The label may be absent.
  FilledSlicedProgressWithText(Ref<FilledSlicedImage> image, Ref<Label> label)
      : FilledSlicedProgress(std::move(image)), label_(std::move(label)) {}

  void SetValues(std::int64_t from, std::int64_t to, std::int64_t min, std::int64_t max) override;
  using FilledSlicedProgress::SetValues;

 private:
  void Update() override;

  Ref<Label> label_;
  std::int64_t valueFrom_ = 0;
  std::int64_t valueTo_ = 0;
  std::int64_t max_ = 0;
  // The whole part of the value that the label was last written for.
  std::optional<std::int64_t> shown_;
};

}  // namespace lorvane::presentation
