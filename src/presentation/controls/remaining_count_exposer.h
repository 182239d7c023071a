// A badge that shows a count while it is above zero.
#pragma once

#include "engine/scene/canvas_group.h"
#include "engine/ui/label.h"

namespace lorvane::presentation {

class RemainingCountExposer final : public Component {
 public:
  RemainingCountExposer(Ref<Label> text, Ref<CanvasGroup> group)
      : text_(std::move(text)), group_(std::move(group)) {}

  void SetRemaining(int newAmount);

 private:
  Ref<Label> text_;
  Ref<CanvasGroup> group_;
};

}  // namespace lorvane::presentation
