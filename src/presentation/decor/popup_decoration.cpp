/*
 * Passes a popup's depth, mask and triggers on to whichever components its ornament carries. The
 * container holds the settings: waking applies the scale and mask, and enabling sets the trigger
 * each time. Its stored depth is the reference for the next shift, so depth changes should go
 * through the container rather than straight to the decoration.
 */
#include "presentation/decor/popup_decoration.h"

#include <utility>

#include "engine/animation/animator.h"
#include "presentation/camera/screen_ratio_scaler.h"
#include "presentation/edition/destroy_object_by_project.h"

namespace lorvane::presentation {

void PopupDecorationBehaviour::InitMaskInteraction(MaskInteraction mode, int depth) const {
  if (const auto mask = Object().Get<MaskInteractionParameters>()) mask->Init(mode, depth);
}

void PopupDecorationBehaviour::UpdateDepth(int referenceDepth, int depth) const {
  if (const auto mask = Object().Get<MaskInteractionParameters>()) mask->UpdateDepth(referenceDepth, depth);
}

void PopupDecorationBehaviour::SetAnimatorTrigger(std::string_view trigger) const {
  if (const auto animator = Object().Get<Animator>()) animator->SetTrigger(trigger);
}

Projects PopupDecorationBehaviour::Filters() const {
  const auto filter = Object().Get<DestroyObjectByProject>();
  // HasFilter tells a missing filter apart from one that is set to None.
  return filter ? filter->Filter() : Projects::None;
}

bool PopupDecorationBehaviour::HasFilter() const {
  return static_cast<bool>(Object().Get<DestroyObjectByProject>());
}

void PopupDecorationContainerBehaviour::SetDepth(int depth) {
  // The old depth becomes the reference: going from 3000 to 3500 shifts each canvas by 500.
  // Without a decoration the stored depth stays as it was.
  if (PopupDecoration) PopupDecoration->UpdateDepth(std::exchange(settings_.depth, depth), depth);
}

void PopupDecorationContainerBehaviour::SetAnimatorTrigger(std::string_view trigger) const {
  if (PopupDecoration) PopupDecoration->SetAnimatorTrigger(trigger);
}

void PopupDecorationContainerBehaviour::SwitchSerializedFields(Projects project) {
  SwitchSerializedField<PopupDecorationBehaviour>({{"PopupDecoration", PopupDecoration}}, Object(), project,
                                                  "PopupDecoration");
}

void PopupDecorationContainerBehaviour::Awake() {
  if (!PopupDecoration) return;
  if (settings_.ratioScaleMapping)
    PopupDecoration->Object().Add<ScreenRatioScaler>(*settings_.ratioScaleMapping);
  // Init adds the depth to the canvases, so a decoration that already inits itself should leave
  // maskInteraction empty.
  if (settings_.maskInteraction)
    PopupDecoration->InitMaskInteraction(*settings_.maskInteraction, settings_.depth);
}

void PopupDecorationContainerBehaviour::OnEnable() {
  if (settings_.playOnTrigger) SetAnimatorTrigger(*settings_.playOnTrigger);
}

}  // namespace lorvane::presentation
