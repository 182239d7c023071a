// What every popup template hands to its kind. A kind's own exposer is a plain struct derived from this.
#pragma once

#include "engine/scene/canvas.h"
#include "presentation/animation/playable_asset_data.h"

namespace lorvane::presentation {
class PopupFrame;
}

namespace lorvane::navigation {

struct PopupFlowExposer {
  // With the frame's own motions.
  PopupFlowExposer(const presentation::PopupFrame& frame);
  // With a longer entrance: `frame.InMotion().Then().PopIn(prize)`.
  PopupFlowExposer(const presentation::PopupFrame& frame, Timeline viewIn);

  SceneObject& Root() const { return Canvas->Object(); }
  const Ref<Camera>& OverlayCamera() const { return Canvas->WorldCamera(); }
  // For subscriptions and tasks that end with this instance of the template.
  CompositeDisposable& InstanceDisposable() const { return Canvas->Disposable; }
  TaskScope& InstanceTasks() const { return Canvas->Tasks(); }

  // Sets the sorting order. The canvases and decorations inside keep their offsets from it.
  void SetDepth(int depth) const;

  Ref<engine::Canvas> Canvas;
  // Both must stop by themselves. A kind may replace the way out until it closes.
  presentation::PlayableAssetData ViewInPlayableData;
  presentation::PlayableAssetData ViewOutPlayableData;
};

}  // namespace lorvane::navigation
