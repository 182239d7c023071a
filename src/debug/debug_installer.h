// Binds the debug console and its options.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::debug {

// In the root container: what must outlast a reload.
void DebugSettingsInstaller(Container& container);

// In the game scene, after the features that the options act on.
void DebugInstaller(Container& container);

}  // namespace lorvane::debug
