// The game as people play it: in a window, on the real clock.
#pragma once

#include "desktop/launch_options.h"

namespace lorvane::inline engine {
class Host;
}

namespace lorvane::desktop {

class Window;

// Returns when the player quits. Throws if there is no display or the data folder cannot be used.
void Play(const LaunchOptions& options);

// Sixty frames a second until a quit is requested, drawing only those in which something changed.
void RunFrames(Window& window, Host& host);

}  // namespace lorvane::desktop
