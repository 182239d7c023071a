// Which of the header's buttons each view has.
#pragma once

#include <optional>

#include "contracts/navigation/header_buttons.h"
#include "contracts/navigation/view_entity_id.h"

namespace lorvane::hud {

struct HeaderSets {
  contracts::HeaderButtonEnum Visible{};
  contracts::HeaderButtonEnum Interactable{};
};

struct HeaderContext {
  bool IsDailyPuzzle = false;
  // The tournament is known, and has no result waiting to be shown.
  bool TournamentAllowsShop = false;
};

// None for the views that end a level, which set the header themselves. An unknown view is logged.
std::optional<HeaderSets> HeaderSetsOf(contracts::ViewEntityId view, HeaderContext context);

}  // namespace lorvane::hud
