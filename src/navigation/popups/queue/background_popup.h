// The dim that all queued popups share. It stays while one hands over to the next.
#pragma once

#include "engine/scene/canvas.h"
#include "foundation/abstract_controller.h"
#include "presentation/animation/playable_asset_data.h"

namespace lorvane::presentation {
class CameraStackManager;
}

namespace lorvane::navigation {

class IPopupFlowManager;

// Paused popups sort up to 1000 below this and the one in front 100 above it.
inline constexpr int BackgroundPopupSortingOrder = 2000;

struct BackgroundPopupExposer {
  presentation::PlayableAssetData ViewInPlayableData;
  presentation::PlayableAssetData ViewOutPlayableData;
  Ref<engine::Canvas> Canvas;
};

// Adds a shade that fills the parent, behind its other children, and catches every touch.
SceneObject& AddDim(SceneObject& parent);
// It starts hidden.
BackgroundPopupExposer BuildBackgroundPopup(SceneObject& parent);

class BackgroundPopupController final : public AbstractController<BackgroundPopupController> {
  void InitializeController() override;
  // Each tells, when the time comes, whether the dim is to be drawn.
  Observable<bool> FadeIn(Seconds delay) const;
  Observable<bool> FadeOut() const;
  void SetVisible(bool visible) const;

  Inject<BackgroundPopupExposer> background_{*this};
  Inject<IPopupFlowManager> popups_{*this};
  Inject<presentation::CameraStackManager> cameras_{*this};
};

}  // namespace lorvane::navigation
