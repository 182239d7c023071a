// The coming and going of a speech bubble.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace lorvane::screens {

// Adds an animator to `owner`, which shows the bubble while the parameter is true. It starts hidden.
inline Animator& AddBubbleAnimator(SceneObject& owner, const Ref<SceneObject>& bubble,
                                   std::string_view parameter) {
  bubble->SetActive(false);
  return owner.Add<Animator>().WhenBool(parameter, Timeline().Activate(bubble).PopIn(bubble, 0.2s),
                                        Timeline().ScaleTo(bubble, 0, 0.1s).Then().Deactivate(bubble));
}

}  // namespace lorvane::screens
