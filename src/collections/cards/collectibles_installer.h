// Binds the card collection in the game scene, whose profile its record belongs to.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::collections {

// After the hud and the home screen.
void CollectiblesInstaller(Container& container);

}  // namespace lorvane::collections
