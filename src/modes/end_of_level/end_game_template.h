// Builds the end-of-level screen.
#pragma once

#include "modes/end_of_level/end_game_view_exposer.h"

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::modes {

EndGameViewExposer BuildEndGameView(presentation::Kit& kit);

}  // namespace lorvane::modes
