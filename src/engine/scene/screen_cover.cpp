/*
 * Converts the screen's rectangle into the parent's space and centres the object on it, on
 * enabling and every late update.
 */
#include "engine/scene/screen_cover.h"

#include "engine/scene/stage.h"

namespace lorvane::inline engine {

void ScreenCover::Cover() {
  const Rect area = Object().Parent()->LocalToWorld().Inverse().Bounds(GetStage()->GetScreen().WorldRect());
  Object().SetPivot(anchor::Center).SetSize(area.Size()).SetLocalPosition(area.Center());
}

}  // namespace lorvane::inline engine
