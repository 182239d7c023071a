/*
 * Draws the one dim behind the queued popups and fades it as the queue's active display comes and
 * goes. That state is boiled down to an optional delay; a change of it starts a fade in or out,
 * and the fade reports whether canvas and camera are to be on.
 */
#include "navigation/popups/queue/background_popup.h"

#include <optional>

#include "engine/ui/image.h"
#include "navigation/popups/queue/popup_flow.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/kit/look.h"

namespace lorvane::navigation {
namespace {

namespace look = presentation::look;

// None while no popup is active.
std::optional<Seconds> DelayOf(const PopupFlowState& state) {
  if (!state.HasValue()) return std::nullopt;
  return state.Entity->GetKind().Delay;
}

}  // namespace

SceneObject& AddDim(SceneObject& parent) {
  SceneObject& dim = parent.AddChild("dim").SetSiblingIndex(0).SetIgnoresLayout().Stretch();
  dim.Add<Image>(look::Dim).SetRaycastTarget();
  return dim;
}

BackgroundPopupExposer BuildBackgroundPopup(SceneObject& parent) {
  SceneObject& root = parent.AddChild("BackgroundPopup").Stretch();
  Canvas& canvas = root.Add<Canvas>(BackgroundPopupSortingOrder).WithCamera();
  canvas.SetEnabled(false);
  SceneObject& dim = AddDim(root);
  TimelinePlayer& player = root.Add<TimelinePlayer>();
  return {{player, Timeline().Fade(dim, 0, 1, look::PopupInTime)},
          {player, Timeline().Fade(dim, 1, 0, look::PopupOutTime)},
          canvas};
}

void BackgroundPopupController::InitializeController() {
  cameras_->AddCanvasToStack(background_->Canvas);
  // Two popups in a row with equal delays leave the dim alone, while a change from 0 to 0.5
  // seconds waits half a second and plays the way in again. Switch drops the earlier fade's
  // stream, so its late answer cannot hide the dim under a newer popup.
  popups_->Active()
      .Select(DelayOf)
      .DistinctUntilChanged()
      .Select([this](std::optional<Seconds> delay) { return delay ? FadeIn(*delay) : FadeOut(); })
      .Switch()
      .Subscribe([this](bool visible) { SetVisible(visible); })
      .AddTo(Disposable);
}

Observable<bool> BackgroundPopupController::FadeIn(Seconds delay) const {
  return Timer(delay).Select([this] {
    // Touches are caught from the start of the fade, not from its end.
    background_->Canvas->SetRaycasterEnabled(true);
    background_->ViewInPlayableData.Play(WrapMode::Hold);
    return true;
  });
}

Observable<bool> BackgroundPopupController::FadeOut() const {
  // The popup has gone, so a quick finger should already reach what was under it.
  background_->Canvas->SetRaycasterEnabled(false);
  return background_->ViewOutPlayableData.PlayThenWhilePlayingAsObservable().Select([] { return false; });
}

void BackgroundPopupController::SetVisible(bool visible) const {
  background_->Canvas->SetEnabled(visible);
  // The dim has a camera of its own in the stack, which need not render while there is nothing to
  // show.
  background_->Canvas->WorldCamera()->SetEnabled(visible);
}

}  // namespace lorvane::navigation
