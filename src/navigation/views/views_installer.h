// Binds what moves the player between views. The views themselves are bound by their features.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::navigation {

// In the game scene: the navigation manager and the back stream.
void ViewsInstaller(Container& container);

}  // namespace lorvane::navigation
