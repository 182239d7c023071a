// Playing levels in a scenario.
#pragma once

#include <string>
#include <vector>

#include "support/scenarios/scenario_test.h"

namespace lorvane {

// From home: taps the play button, and waits until words can be traced.
void EnterLevel(ScenarioTest& test);

std::vector<std::string> WordsToFind(ScenarioTest& test);

// A word of three letters that the rack spells and the board lacks.
std::string FindBonusWord(ScenarioTest& test);

// Waits until the board takes input.
void TraceWord(ScenarioTest& test, std::string_view word);

// Traces every word that is left. It does not wait for the end of the level.
void SolveLevel(ScenarioTest& test);

// Credits tournament diamonds as one of the board's cells does, which the game sends as a score.
void CollectDiamonds(ScenarioTest& test, int diamonds);

}  // namespace lorvane
