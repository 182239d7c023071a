// An ornament of a popup, which follows the popup's depth and may play an animation when it shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/keyframe_curve.h"
#include "presentation/decor/mask_interaction_parameters.h"
#include "presentation/edition/thematized_fields.h"

namespace lorvane::presentation {

// One edition's ornament. It works with the Animator, MaskInteractionParameters and DestroyObjectByProject on
// its object, any of which may be missing.
class PopupDecorationBehaviour final : public Component, public IThematizedSerializer {
 public:
  void InitMaskInteraction(MaskInteraction mode, int depth) const;
  void UpdateDepth(int referenceDepth, int depth) const;
  void SetAnimatorTrigger(std::string_view trigger) const;

  Projects Filters() const override;
  bool HasFilter() const override;
  SceneObject& GetSceneObject() const override { return Object(); }
};

struct PopupDecorationSettings {
  // The trigger to set each time it is enabled.
  std::optional<std::string> playOnTrigger;
  // From the screen's width over its height to a scale factor.
  std::optional<KeyframeCurve> ratioScaleMapping;
  std::optional<MaskInteraction> maskInteraction;
  int depth = 3000;
};

// Holds the variants below it. Without a PopupDecoration it does nothing.
class PopupDecorationContainerBehaviour final : public Component, public IThematizedSerializedFieldHolder {
 public:
  explicit PopupDecorationContainerBehaviour(Ref<PopupDecorationBehaviour> decoration = {},
                                             PopupDecorationSettings settings = {})
      : PopupDecoration(std::move(decoration)), settings_(std::move(settings)) {}

  int Depth() const { return settings_.depth; }
  void SetDepth(int depth);
  void SetAnimatorTrigger(std::string_view trigger) const;
  void SwitchSerializedFields(Projects project = Project::Current) override;

  Ref<PopupDecorationBehaviour> PopupDecoration;

 private:
  void Awake() override;
  void OnEnable() override;

  PopupDecorationSettings settings_;
};

}  // namespace lorvane::presentation
