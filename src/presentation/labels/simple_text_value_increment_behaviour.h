// A number that an animation counts up, by driving Completion from 0 to 1.
#pragma once

#include <string>

#include "engine/ui/label.h"

namespace lorvane::presentation {

class SimpleTextValueIncrementBehaviour final : public Component {
 public:
  explicit SimpleTextValueIncrementBehaviour(Ref<Label> text) : text_(std::move(text)) {}

  int StartValue = 0;
  int EndValue = 0;
  float Completion = 0;

 private:
  // Late, so that it shows what this frame's animation has set.
  void LateUpdate() override {
    const float value =
        Completion * static_cast<float>(EndValue - StartValue) + static_cast<float>(StartValue);
    if (text_) text_->SetText(std::to_string(static_cast<int>(value)));
  }

  Ref<Label> text_;
};

}  // namespace lorvane::presentation
