// The look of the home screen.
#pragma once

#include "hud/screens/home_view_exposer.h"

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::shell {

hud::HomeViewExposer BuildHomeView(presentation::Kit& kit);

}  // namespace lorvane::shell
