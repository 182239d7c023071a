// Gives an object the size that its content prefers, where no layout group above it does.
#pragma once

#include "engine/scene/component.h"

namespace lorvane::inline engine {

enum class FitAxes { Width, Height, Both };

class ContentFitter final : public Component, public ILayoutController {
 public:
  explicit ContentFitter(FitAxes axes = FitAxes::Both) : axes_(axes) {}

  void Arrange(Axis axis) override;
  bool ArrangesChildren() const override { return false; }

 private:
  FitAxes axes_;
};

}  // namespace lorvane::inline engine
