// Builds the header in the scene, and binds it with its controller.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::hud {

void HeaderInstaller(Container& container);

}  // namespace lorvane::hud
