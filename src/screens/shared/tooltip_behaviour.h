// A bubble with one button, which closes at the next press elsewhere.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "presentation/kit/kit.h"

namespace lorvane::inline engine {
class Animator;
class Button;
class Input;
}  // namespace lorvane::inline engine

namespace lorvane::screens {

class TooltipBehaviour final : public Component {
 public:
  // Presses inside `clickArea`, if there is one, do not close it.
  TooltipBehaviour(Ref<Button> button, Ref<Animator> animator, Ref<SceneObject> clickArea = {})
      : button_(std::move(button)), animator_(std::move(animator)), clickArea_(std::move(clickArea)) {}

  // True if its button ended it. Opening an open tooltip closes it; cancelling leaves it as it is.
  Task<bool> Open(CancellationToken externalToken);
  Task<bool> Open(const SceneObject& at, CancellationToken externalToken);
  bool IsOpen() const;

  // Ignored during DelayBeforeClose.
  void ForceCloseTooltip() { askForceClose_ = true; }
  void CloseTooltip();

  // Rectangles that only touch do not overlap, nor does one that is missing.
  static bool Overlapped(const Ref<SceneObject>& first, const Ref<SceneObject>& second);

  Seconds DelayBeforeClose{0.5};
  bool CloseWithDelay = false;
  Seconds AutoCloseDelay{3};

 private:
  Observable<Unit> Dismissals();

  Inject<Input> input_{*this};
  Ref<Button> button_;
  Ref<Animator> animator_;
  Ref<SceneObject> clickArea_;
  bool askForceClose_ = false;
};

// Adds a closed one, which points down at where it is opened.
Ref<TooltipBehaviour> AddTooltip(const presentation::Box& parent, presentation::Tone tone,
                                 const presentation::Wording& caption);

}  // namespace lorvane::screens
