// Builds the board screen in the game scene, and binds all that plays a level.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::game {

void GameplayInstaller(Container& container);

}  // namespace lorvane::game
