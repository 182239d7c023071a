// Sitting through ads in a scenario, as a player does. Left alone, each ad ends by itself in a few seconds.
#pragma once

#include <string>
#include <vector>

#include "support/scenarios/scenario_test.h"

namespace lorvane {

// Each waits for the ad to show, and returns once the game has heard how it ended.
void WatchVideo(ScenarioTest& scenario);
void CloseInterstitial(ScenarioTest& scenario);
// This one also dismisses the error message that follows.
void AbandonVideo(ScenarioTest& scenario);

// The placements that have been asked for, in order.
std::vector<std::string> VideosRequested(const ScenarioTest& scenario);
std::vector<std::string> InterstitialsRequested(const ScenarioTest& scenario);

}  // namespace lorvane
