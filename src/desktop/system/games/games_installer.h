// The desktop's games service, with the screen that lists its achievements.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::desktop {

// Binds platform::IGamesService.
void LocalGamesInstaller(Container& container);

}  // namespace lorvane::desktop
