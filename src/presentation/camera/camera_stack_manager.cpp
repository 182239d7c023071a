/*
 * Finds the place of a canvas's camera in the base camera's stack by comparing sorting orders, and
 * moves a canvas by removing it and inserting it again.
 */
#include "presentation/camera/camera_stack_manager.h"

#include <algorithm>

namespace lorvane::presentation {

void CameraStackManager::AddCanvasToStack(const Ref<Canvas>& canvas) {
  // The old entry must go first, or it would be counted in the new index.
  RemoveCanvasFromStack(canvas);
  BaseCamera->Stack().Insert(GetStackOrderForNewCanvas(*canvas), {canvas->WorldCamera(), canvas});
}

void CameraStackManager::RemoveCanvasFromStack(const Ref<Canvas>& canvas) {
  BaseCamera->Stack().Remove(canvas->WorldCamera());
}

void CameraStackManager::UpdateCanvasInStack(const Ref<Canvas>& canvas) {
  if (BaseCamera->Stack().IndexOf(canvas->WorldCamera())) AddCanvasToStack(canvas);
}

int CameraStackManager::GetStackOrderForNewCanvas(const Canvas& newCanvas) const {
  const auto& entries = BaseCamera->Stack().Entries();
  // Strictly greater, so among orders 0, 5, 5 and 10 a new 5 gets index 3. Entries without a
  // canvas are passed over.
  const auto firstAbove = std::ranges::find_if(entries, [&](const CameraStack::Entry& entry) {
    return entry.Source && entry.Source->SortingOrder() > newCanvas.SortingOrder();
  });
  return static_cast<int>(firstAbove - entries.begin());
}

}  // namespace lorvane::presentation
