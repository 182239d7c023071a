/*
 * Drives a speech bubble from one bool parameter: the animator pops the bubble in or shrinks it
 * away, and the observable keeps the parameter true while it is subscribed.
 */
#include "screens/shared/bubble_animator.h"

#include "engine/scene/stage.h"
#include "foundation/streams/input_stream_helper.h"

namespace lorvane::screens {

Animator& AddBubbleAnimator(SceneObject& owner, const Ref<SceneObject>& bubble, std::string_view parameter) {
  bubble->SetActive(false);
  return owner.Add<Animator>().WhenBool(parameter, Timeline().Activate(bubble).PopIn(bubble, 0.2s),
                                        Timeline().ScaleTo(bubble, 0, 0.1s).Then().Deactivate(bubble));
}

Observable<Unit> OpenBubbleUntilLift(Ref<Animator> animator, std::string_view parameter) {
  // The name is copied into a string because the callbacks run later, when the view's text may be
  // gone.
  const auto setOpen = [animator, name = std::string(parameter)](bool open) {
    animator->SetBool(name, open);
  };
  // The lift that opens it does not count.
  return TimerFrame(1)
      .SelectMany([&input = animator->GetStage()->GetInput()] { return GetFirstInputUpObservable(input); })
      .DoOnSubscribe([setOpen] { setOpen(true); })
      .Finally([setOpen] { setOpen(false); });
}

}  // namespace lorvane::screens
