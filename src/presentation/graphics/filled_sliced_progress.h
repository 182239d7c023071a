// Moves a bar from one fill amount to another as an animation moves its progress from 0 to 1.
#pragma once

#include <cstdint>

#include "presentation/graphics/filled_sliced_image.h"

namespace lorvane::presentation {

class FilledSlicedProgress : public Component {
 public:
  explicit FilledSlicedProgress(Ref<FilledSlicedImage> image) : image_(std::move(image)) {}

  float Progress() const { return progress_; }
  void SetProgress(float progress);

  // Each starts again from progress 0. A range of no length counts as full once it is reached.
  virtual void SetValues(std::int64_t from, std::int64_t to, std::int64_t min, std::int64_t max);
  // Shows `forceInitialProgress` as the fill until the next frame.
  void SetValues(std::int64_t from, std::int64_t to, std::int64_t min, std::int64_t max,
                 float forceInitialProgress);
  void SetValues(float from, float to);
  void SetValues(float value) { SetValues(value, value); }

 protected:
  void Update() override;

 private:
  Ref<FilledSlicedImage> image_;
  float from_ = 0;
  float to_ = 1;
  float progress_ = 0;
};

}  // namespace lorvane::presentation
