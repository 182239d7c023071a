// A player who gets past whatever the game puts between them and the next level.
#pragma once

#include <string>
#include <vector>

#include "support/scenarios/scenario_test.h"

namespace lorvane {

// The visible buttons that a tap would reach.
std::vector<driver::UiElement> TappableButtons(ScenarioTest& test);

bool CanTrace(ScenarioTest& test);

// From anywhere. Throws at a dead end.
void GetToABoard(ScenarioTest& test);

// Finds every word of the next board, and gives the names of the popups that were met on the way.
std::vector<std::string> WinALevel(ScenarioTest& test);

}  // namespace lorvane
