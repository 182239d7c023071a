// The way out when navigation refuses a move that a finished level depends on.
#pragma once

#include <string_view>

#include "engine/core/task.h"
#include "navigation/views/view_state.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

void LogRefusedTransition(std::string_view destination, navigation::TransitionResult result,
                          const hud::CommonInjectables& common);

// Gives the player their input back, and goes to that view as soon as navigation accepts.
Task<> FallBackTo(contracts::ViewEntityId view, const hud::CommonInjectables* common,
                  CancellationToken token);

}  // namespace lorvane::modes
