// The logo, which keeps its place from the loading screen to home.
#pragma once

#include "engine/animation/keyframe_curve.h"
#include "engine/scene/ref.h"

namespace lorvane::inline engine {
class SceneObject;
}
namespace lorvane::presentation {
class Box;
}

namespace lorvane::shell {

// From the window's width over its height to the logo's scale.
KeyframeCurve LogoScaleByScreenShape();

Ref<SceneObject> AddLogo(const presentation::Box& area);

}  // namespace lorvane::shell
