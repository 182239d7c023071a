/*
 * Shifts the decoration's canvases by a difference in depth, then clips it or sends it behind its
 * siblings.
 */
#include "presentation/decor/mask_interaction_parameters.h"

#include "engine/scene/canvas.h"
#include "engine/ui/mask.h"

namespace lorvane::presentation {

void MaskInteractionParameters::Init(MaskInteraction maskInteraction, int depth) {
  // The reference of 0 adds the whole depth, so a second Init would add it again.
  UpdateDepth(0, depth);
  if (maskInteraction == MaskInteraction::Inside) Object().GetOrAdd<Mask>();
  if (maskInteraction == MaskInteraction::Outside) Object().SetSiblingIndex(0);
}

void MaskInteractionParameters::UpdateDepth(int referenceDepth, int depth) {
  for (const Ref<Canvas>& canvas : Object().GetAllInChildren<Canvas>()) {
    // From 3000 to 3500, a canvas at 3005 goes to 3505, and the order among them holds.
    canvas->SetSortingOrder(canvas->SortingOrder() + depth - referenceDepth);
  }
}

void MaskInteractionParameters::Awake() {
  if (settings_.SelfInit) Init(settings_.Interaction, settings_.Depth);
}

}  // namespace lorvane::presentation
