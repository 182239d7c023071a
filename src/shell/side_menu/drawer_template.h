// Builds the side menu: a sheet that slides in from the left over a dimmed screen.
#pragma once

#include "hud/screens/navigation_drawer_exposer.h"

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::shell {

hud::NavigationDrawerExposer BuildNavigationDrawer(presentation::Kit& kit);

}  // namespace lorvane::shell
