// A spinner that only slow loads get to show.
#pragma once

#include "engine/core/subscription.h"
#include "engine/scene/scene_object.h"

namespace lorvane::screens {

// Shows it two seconds from now, for as long as the result is kept.
Subscription ShowSpinnerIfSlow(Ref<SceneObject> spinner);

}  // namespace lorvane::screens
