// The native services library for the desktop. Nothing leaves the machine: see docs/ads-and-analytics.md.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::desktop {

// Binds platform::INativeLibrary. Needs the system's ports, the stage and the pictures.
void LocalNativeLibraryInstaller(Container& container);

}  // namespace lorvane::desktop
