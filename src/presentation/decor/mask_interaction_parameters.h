// Sorts a popup's decoration along with the popup, and keeps it to one side of the card's edge.
#pragma once

#include "engine/scene/component.h"

namespace lorvane::presentation {

// Inside, the decoration is clipped to its own rectangle. Outside, it goes behind its siblings, so that it
// shows only around the card.
enum class MaskInteraction { None, Outside, Inside };

class MaskInteractionParameters final : public Component {
 public:
  struct Settings {
    // Runs Init with the two values below when it wakes.
    bool SelfInit = false;
    MaskInteraction Interaction = MaskInteraction::Outside;
    int Depth = 3000;
  };

  MaskInteractionParameters() = default;
  explicit MaskInteractionParameters(const Settings& settings) : settings_(settings) {}

  // Both shift the sorting order of every canvas on and below its object.
  void Init(MaskInteraction maskInteraction, int depth);
  void UpdateDepth(int referenceDepth, int depth);

 private:
  void Awake() override;

  Settings settings_;
};

}  // namespace lorvane::presentation
