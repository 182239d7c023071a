// Binds the tournament in the game scene, and what it shares with the team screens.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::screens {

void LeaderBoardInstaller(Container& container);

}  // namespace lorvane::screens
