// Fades a whole subtree, or takes it away from the pointer.
#pragma once

#include "engine/scene/drawable.h"

namespace lorvane::inline engine {

class CanvasGroup final : public Component, public IDrawModifier {
 public:
  float Alpha() const { return alpha_; }
  CanvasGroup& SetAlpha(float alpha);
  // While false, controls below still catch the pointer but do not react.
  bool Interactable() const { return interactable_; }
  CanvasGroup& SetInteractable(bool interactable);
  // While false, the pointer passes through.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  CanvasGroup& SetBlocksRaycasts(bool blocks);

 private:
  void Modify(DrawEffect& effect) const override;

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

// False if a group on or above the object is not interactable.
bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace lorvane::inline engine
