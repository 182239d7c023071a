/*
 * Ties the popup's visibility to a canvas and its camera to the base camera's stack. Opening
 * stacks the camera, moves it in front of the header's if asked, and then hands over to PopupBase,
 * whose OnVisibleChanged() call enables the canvas; closing lets PopupBase finish before the
 * cameras are swapped back. Without a camera manager the popup still opens and closes, with no
 * stacking.
 */
#include "navigation/popups/standalone/popup_camera_exposer_base.h"

#include "navigation/popups/queue/background_popup.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/camera/camera_stack_utils.h"
#include "presentation/kit/frames.h"

namespace lorvane::navigation {

PopupCameraExposerBase::PopupCameraExposerBase(const presentation::PopupFrame& frame)
    : Canvas(frame.GetCanvas()), ViewInPlayableData(frame.ViewIn()), ViewOutPlayableData(frame.ViewOut()) {
  AddDim(frame.Root());
  // Needed here because OnVisibleChanged() does not run until the popup is first opened.
  Canvas->SetEnabled(false);
}

Observable<Unit> PopupCameraExposerBase::DisplayPopup(bool acceptDuplicate, bool blockNavigation,
                                                      bool swapHeaderCamera) {
  StackCamera();
  if (swapHeaderCamera) BringToFront(OverlayCamera(), HeaderCamera());
  return PopupBase::DisplayPopup(ViewInPlayableData, acceptDuplicate, blockNavigation);
}

Observable<Unit> PopupCameraExposerBase::ClosePopup(bool blockNavigation, bool swapHeaderCamera) {
  return PopupBase::ClosePopup(ViewOutPlayableData, blockNavigation)
      .Do([self = Ref<PopupCameraExposerBase>(*this), swapHeaderCamera] {
        // Runs after the base's own step, so the canvas is already disabled when the header comes
        // forward again.
        if (swapHeaderCamera) self->BringToFront(self->HeaderCamera(), self->OverlayCamera());
      });
}

// One that was made a moment ago may already be on its way in.
void PopupCameraExposerBase::Start() {
  if (!IsVisible()) ViewOutPlayableData.EvaluateLastFrame();
}

void PopupCameraExposerBase::OnVisibleChanged() { Canvas->SetEnabled(IsVisible()); }

void PopupCameraExposerBase::StackCamera() const {
  // Closing leaves the camera in the stack, so the search keeps a second opening from adding it
  // twice.
  if (cameras_ && !cameras_->BaseCamera->Stack().IndexOf(OverlayCamera())) cameras_->AddCanvasToStack(Canvas);
}

void PopupCameraExposerBase::BringToFront(const Ref<Camera>& camera, const Ref<Camera>& other) const {
  if (cameras_)
    presentation::CameraStackUtils::SetFromCameraToFront(cameras_->BaseCamera->Stack(), camera, other);
}

Ref<Camera> PopupCameraExposerBase::HeaderCamera() const {
  return headerCamera_ ? Ref<Camera>(*headerCamera_) : nullptr;
}

}  // namespace lorvane::navigation
