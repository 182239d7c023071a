// The look of the home screen.
#pragma once

#include <string_view>

#include "hud/screens/home_view_exposer.h"

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::shell {

// The leaves at the ends of the play button, which the home screen asks for by this address.
inline constexpr std::string_view PlayButtonOrnamentAddress = "Home/PlayButtonOrnament";
void BuildPlayButtonOrnament(presentation::Kit& kit);

hud::HomeViewExposer BuildHomeView(presentation::Kit& kit);

}  // namespace lorvane::shell
