/*
 * Moves cameras within a stack by index, a higher one being further in front; the other two
 * functions end in SetCameraPositionInStack.
 */
#include "presentation/camera/camera_stack_utils.h"

#include "engine/scene/canvas.h"

namespace lorvane::presentation::CameraStackUtils {

void SetFromCameraToFront(CameraStack& stack, const Ref<Camera>& fromCamera, const Ref<Camera>& toCamera) {
  SwapCameraIndexes(stack, fromCamera, toCamera, true);
}

void SwapCameraIndexes(CameraStack& stack, const Ref<Camera>& fromCamera, const Ref<Camera>& toCamera,
                       bool fromMustGoFront) {
  const std::optional<int> from = stack.IndexOf(fromCamera);
  const std::optional<int> to = stack.IndexOf(toCamera);
  if (!from || !to || (fromMustGoFront && *from >= *to)) return;
  // Both indexes were read beforehand, because this first move changes the order.
  SetCameraPositionInStack(stack, fromCamera, *to);
  SetCameraPositionInStack(stack, toCamera, *from);
}

void SetCameraPositionInStack(CameraStack& stack, const Ref<Camera>& camera, int index) {
  if (!stack.IndexOf(camera)) stack.Push(camera);
  // The whole entry is passed on, so the camera keeps the canvas whose order CameraStackManager
  // compares.
  if (const std::optional<int> place = stack.IndexOf(camera)) stack.Insert(index, stack.Entries()[*place]);
}

}  // namespace lorvane::presentation::CameraStackUtils
