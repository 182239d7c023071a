/*
 * Goes round the list of animators for ever, triggering one at a time and waiting out its
 * animation before moving on. Inactive or locked buttons are passed over.
 */
#include "presentation/decor/rounded_button_random_animation.h"

#include "engine/core/random.h"
#include "engine/scene/canvas.h"

namespace lorvane::presentation {

Task<> RoundedButtonRandomAnimation::Routine(CancellationToken token) {
  constexpr Seconds Breather = 0.5s;
  const std::size_t count = settings_.Animators.size();
  // With an empty list the modulo below would divide by zero.
  if (count == 0) co_return;
  for (std::size_t index = 0;; index = (index + 1) % count) {
    // The wait comes before the check, so a pass that skips its button still gives up control; if
    // every button were locked, the loop would otherwise spin without end.
    do {
      co_await Delay(Breather, token);
    } while (!IsCanvasEnabled());

    const Ref<Animator> animator = settings_.Animators[index];
    if (!animator->Object().IsActiveInHierarchy() || animator->GetBool(LockedParameter)) continue;
    co_await Delay(Seconds(random_->Between(settings_.MinSecond, settings_.MaxSecond)), token);
    animator->SetTrigger(RandomStandTrigger);
    co_await Delay(Seconds(settings_.AnimationDuration), token);
  }
}

bool RoundedButtonRandomAnimation::IsCanvasEnabled() const {
  const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
  return canvas && canvas->IsEnabled();
}

}  // namespace lorvane::presentation
