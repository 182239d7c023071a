// Binds the avatar list, the player's record and the chests. Each screen binds an AvatarLoader of its own.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::collections {

void AvatarInstaller(Container& container);

}  // namespace lorvane::collections
