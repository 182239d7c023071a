// Turns the pointer's moves and presses into calls on the components under it.
#pragma once

#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/ref.h"

namespace lorvane::inline engine {

class SceneObject;
class Stage;

class PointerRouter {
 public:
  explicit PointerRouter(Stage& stage) : stage_(stage) {}

  const PointerEvent& State() const { return state_; }

  void MoveTo(Vec2 worldPoint);
  void Press();
  void Release(bool mayClick);
  void TurnWheel(Vec2 notches);

 private:
  void UpdateHover();
  void TryBeginDrag();

  Stage& stage_;
  PointerEvent state_;
  // The object under the pointer, then its ancestors.
  std::vector<Ref<SceneObject>> hovered_;
  // The same at the press; emptied once the question of a drag is settled.
  std::vector<Ref<SceneObject>> dragCandidates_;
  std::vector<Ref<IPressHandler>> pressed_;
  std::vector<Ref<IDragHandler>> dragged_;
};

// The object whose handlers a press at this point would reach, if any.
Ref<SceneObject> PressTargetAt(Stage& stage, Vec2 worldPoint);

}  // namespace lorvane::inline engine
