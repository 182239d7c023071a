// Builds the header, and the copies of its buttons that tutorials show over the dim.
#pragma once

#include <memory>

#include "hud/header/header_button_behaviour.h"
#include "presentation/kit/kit.h"

namespace lorvane::hud {

class HeaderExposer;

std::shared_ptr<HeaderExposer> BuildHeader(presentation::Kit& kit);

// Each lies exactly over the header's own, and is visible. `screen` is a box that fills the screen.
presentation::Control<HeaderButtonBehaviour> AddSettingsButtonCopy(const presentation::Box& screen);
presentation::Control<HeaderButtonBehaviour> AddEventWalletButtonCopy(const presentation::Box& screen);

}  // namespace lorvane::hud
