// Everything that keeps a player coming back, and the side menu's settings. See docs/engagement.md.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::engagement {

// For the game scene, which must also bind the side menu's exposer.
void EngagementInstaller(Container& container);

}  // namespace lorvane::engagement
