// Binds what is on every screen of the game scene. See docs/hud.md.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::hud {

// The timed events, the wallet, the front layer, the header, the error texts and CommonInjectables.
// Call it before the installers of the features, whose controllers expect these to have started.
void HudInstaller(Container& container);

}  // namespace lorvane::hud
