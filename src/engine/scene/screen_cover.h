// Keeps an object over the whole screen, whatever its parent's size: for dims and backdrops inside a column.
#pragma once

#include "engine/scene/component.h"

namespace lorvane::inline engine {

class ScreenCover final : public Component {
 private:
  void OnEnable() override { Cover(); }
  void LateUpdate() override { Cover(); }
  void Cover();
};

}  // namespace lorvane::inline engine
