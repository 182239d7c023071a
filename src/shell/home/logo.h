// The logo, which keeps its place from the loading screen to home.
#pragma once

#include "engine/scene/ref.h"

namespace lorvane::inline engine {
class SceneObject;
}
namespace lorvane::presentation {
class Box;
}

namespace lorvane::shell {

Ref<SceneObject> AddLogo(const presentation::Box& area);

}  // namespace lorvane::shell
