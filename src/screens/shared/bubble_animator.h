// The coming and going of a speech bubble.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/observable.h"

namespace lorvane::screens {

// Adds an animator to `owner`, which shows the bubble while the parameter is true. It starts hidden.
Animator& AddBubbleAnimator(SceneObject& owner, const Ref<SceneObject>& bubble, std::string_view parameter);

// Subscribing opens the bubble. It closes when a finger is next lifted anywhere, or with the subscription.
Observable<Unit> OpenBubbleUntilLift(Ref<Animator> animator, std::string_view parameter);

}  // namespace lorvane::screens
