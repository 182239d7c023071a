/*
 * Applies a group's fade and pointer blocking while composing, and answers separately whether
 * controls under it may react.
 */
#include "engine/scene/canvas_group.h"

#include <algorithm>
#include <utility>

namespace lorvane::inline engine {

CanvasGroup& CanvasGroup::SetAlpha(float alpha) {
  // Clamped before the comparison, so setting 1.5 on a group already at 1 requests no redraw.
  alpha = std::clamp(alpha, 0.f, 1.f);
  if (std::exchange(alpha_, alpha) != alpha) RequestRedraw();
  return *this;
}

CanvasGroup& CanvasGroup::SetInteractable(bool interactable) {
  interactable_ = interactable;
  return *this;
}

CanvasGroup& CanvasGroup::SetBlocksRaycasts(bool blocks) {
  if (std::exchange(blocksRaycasts_, blocks) != blocks) RequestRedraw();
  return *this;
}

void CanvasGroup::Modify(DrawEffect& effect) const {
  // Unlike a canvas, a disabled group simply has no effect.
  if (!IsEnabled()) return;
  effect.Alpha *= alpha_;
  effect.BlocksRaycasts &= blocksRaycasts_;
}

bool GroupsAllowInteraction(const SceneObject& object) {
  const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
  // One refusing group is enough; an interactable group further down cannot override it.
  if (group && group->IsEnabled() && !group->Interactable()) return false;
  return !object.Parent() || GroupsAllowInteraction(*object.Parent());
}

}  // namespace lorvane::inline engine
