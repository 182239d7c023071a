// What both scenes stand on: the landscape, and the stack of cameras in front of it.
#pragma once

namespace lorvane::inline engine {
class Scene;
}
namespace lorvane::presentation {
class CameraStackManager;
}

namespace lorvane::shell {

presentation::CameraStackManager& AddScenery(Scene& scene);

}  // namespace lorvane::shell
