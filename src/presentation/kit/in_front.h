// Brings its object in front of the siblings that were built after it.
#pragma once

#include "engine/scene/component.h"

namespace lorvane::presentation {

class InFront final : public Component {
 private:
  void Start() override { Object().BringToFront(); }
};

}  // namespace lorvane::presentation
