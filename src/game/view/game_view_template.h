// The look of the board screen.
#pragma once

#include "game/view/game_view_exposer.h"

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::game {

// Builds the screen and its popups under the kit's root.
GameViewExposer BuildGameView(presentation::Kit& kit);

}  // namespace lorvane::game
