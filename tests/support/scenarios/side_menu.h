// Steps through the side menu.
#pragma once

#include <string_view>

#include "platform/faults.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {

inline void OpenSideMenu(ScenarioTest& player) {
  player.Tap("Header/safe/strip/settings_place/face/settings");
  player.Wait(0.5s);
}

// Opens it, taps one of its actions, and lets it close.
inline void ChooseInSideMenu(ScenarioTest& player, std::string_view action) {
  OpenSideMenu(player);
  player.Tap(fmt::format("actions/{}", action));
  player.Wait(0.5s);
}

// From home, as far as the provider's answer.
inline void SignInWith(ScenarioTest& player, std::string_view provider) {
  ChooseInSideMenu(player, "sign_in");
  player.WaitForPopup("AskAuth");
  player.Inspect("sign_in_intro");
  player.Tap("intro/connect");
  player.Wait(0.5s);
  player.Inspect("sign_in_providers");
  player.Tap(fmt::format("providers/{}", provider));
}

}  // namespace lorvane
