// A popup outside the queue that has a camera and a dim of its own. It may be part of a scene or of a
// template.
#pragma once

#include "engine/scene/canvas.h"
#include "navigation/popups/standalone/popup_base.h"

namespace lorvane::presentation {
class CameraStackManager;
class PopupFrame;
}  // namespace lorvane::presentation

namespace lorvane::navigation {

// The id under which the header binds its Camera.
inline constexpr std::string_view HeaderCameraId = "Header";

// Add it to the frame's root, and give the frame's canvas its sorting order. While closed it shows nothing
// and catches no touch.
class PopupCameraExposerBase : public PopupBase {
 public:
  explicit PopupCameraExposerBase(const presentation::PopupFrame& frame);

  // With `swapHeaderCamera`, the popup is in front of the header from the one to the other.
  virtual Observable<Unit> DisplayPopup(bool acceptDuplicate, bool blockNavigation, bool swapHeaderCamera);
  Observable<Unit> ClosePopup(bool blockNavigation, bool swapHeaderCamera);
  // Leaves the cameras as they are.
  void ClosePopupImmediate() { PopupBase::ClosePopupImmediate(ViewOutPlayableData); }

  const Ref<Camera>& OverlayCamera() const { return Canvas->WorldCamera(); }

  Ref<engine::Canvas> Canvas;
  presentation::PlayableAssetData ViewInPlayableData;
  presentation::PlayableAssetData ViewOutPlayableData;

 protected:
  void Start() override;
  void OnVisibleChanged() override;

 private:
  void StackCamera() const;
  void BringToFront(const Ref<Camera>& camera, const Ref<Camera>& other) const;
  Ref<Camera> HeaderCamera() const;

  InjectOptional<presentation::CameraStackManager> cameras_{*this};
  InjectOptional<Camera> headerCamera_{*this, HeaderCameraId};
};

}  // namespace lorvane::navigation
