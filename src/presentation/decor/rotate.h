// Spins its object.
#pragma once

#include "engine/scene/component.h"

namespace lorvane::presentation {

class Rotate final : public Component {
 public:
  // Degrees per second, counter-clockwise.
  explicit Rotate(float speed) : speed_(speed) {}

 private:
  void Update() override;

  float speed_;
};

}  // namespace lorvane::presentation
