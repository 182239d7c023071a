// Keeps a panel over the part of the screen where content is fully visible.
#pragma once

#include "engine/scene/component.h"

namespace lorvane::inline engine {

// For a child of a canvas that fills the screen: moves its anchors and leaves its offsets alone.
class SafeArea final : public Component {
 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { following_.Dispose(); }
  void ApplySafeArea();

  Subscription following_;
};

}  // namespace lorvane::inline engine
