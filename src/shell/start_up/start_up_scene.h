// The first scene, shown while the game gets ready.
#pragma once

namespace lorvane::inline engine {
class Scene;
}

namespace lorvane::shell {

void BuildStartUpScene(Scene& scene);

}  // namespace lorvane::shell
