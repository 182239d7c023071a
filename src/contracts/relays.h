// Streams that only carry what one feature says to another. Having no logic, they are all bound here.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::contracts {

// Those that outlive the scenes.
void RootRelaysInstaller(Container& container);

void GameSceneRelaysInstaller(Container& container);

}  // namespace lorvane::contracts
