// A player who gets past whatever the game puts between them and the next level.
#pragma once

#include <string>
#include <vector>

#include "support/scenarios/scenario_test.h"

namespace lorvane {

// Of these buttons, the way on that a player would take first, if any.
const driver::UiElement* FindWayOn(const std::vector<driver::UiElement>& buttons);

// The visible buttons that a tap would reach.
std::vector<driver::UiElement> TappableButtons(ScenarioTest& test);

bool CanTrace(ScenarioTest& test);

// Given the name of the popup in front, deals with it as a test wants and says so, or leaves it to the
// player.
using PopupHandler = Callback<bool(const std::string& popup)>;

// From anywhere. Throws at a dead end.
void GetToABoard(ScenarioTest& test, const PopupHandler& handle = {});

// Until no popup shows, wherever that is. Throws if they never end.
void GetPastPopups(ScenarioTest& test, const PopupHandler& handle = {});

// Finds every word of the next board, and gives the names of the popups that were met on the way.
std::vector<std::string> WinALevel(ScenarioTest& test, const PopupHandler& handle = {});

}  // namespace lorvane
