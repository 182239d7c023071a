// The scene that holds every view and popup.
#pragma once

namespace lorvane::inline engine {
class Scene;
}

namespace lorvane::shell {

void BuildGameScene(Scene& scene);

}  // namespace lorvane::shell
