// Direct moves in a camera stack, for where two known cameras must trade places.
#pragma once

#include "engine/scene/camera.h"

namespace lorvane::presentation::CameraStackUtils {

// These two do nothing unless both cameras are stacked.
void SetFromCameraToFront(CameraStack& stack, const Ref<Camera>& fromCamera, const Ref<Camera>& toCamera);
void SwapCameraIndexes(CameraStack& stack, const Ref<Camera>& fromCamera, const Ref<Camera>& toCamera,
                       bool fromMustGoFront);

// Adds a camera that is not stacked yet.
void SetCameraPositionInStack(CameraStack& stack, const Ref<Camera>& camera, int index);

}  // namespace lorvane::presentation::CameraStackUtils
