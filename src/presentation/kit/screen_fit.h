// Keeps an object in the middle of the safe area, scaled down where it would not fit.
#pragma once

#include "engine/scene/component.h"

namespace lorvane::presentation {

// For a child of something that fills the screen.
class ScreenFit final : public Component {
 public:
  // The margins are kept free around it, for what sticks out and for air.
  explicit ScreenFit(Insets margins) : margins_(margins) {}

 private:
  void Awake() override;
  void OnRectChanged() override { Fit(); }
  void Fit();

  Insets margins_;
};

}  // namespace lorvane::presentation
