// The places that the end-of-level screen keeps for other features' buttons.
#pragma once

#include "engine/scene/scene_object.h"

namespace lorvane::hud {

// Both are empty and hidden. A feature builds its button in one, through `kit.For(*slot).Stack()`, and shows
// it; the screen drives it through contracts/level/end_game_steps.h.
struct EndGameSlots {
  Ref<SceneObject> piggyBankSlot;
  Ref<SceneObject> leagueSlot;

  static constexpr float RoundButtonSize = 164;
};

}  // namespace lorvane::hud
