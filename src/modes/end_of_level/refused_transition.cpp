/*
 * Reports a refused move between views, and keeps asking for a fallback view until navigation is
 * free to answer.
 */
#include "modes/end_of_level/refused_transition.h"

#include "contracts/navigation/navigation_blocked_stream.h"
#include "engine/core/log.h"
#include "hud/common_injectables.h"
#include "navigation/views/i_navigation_manager.h"

namespace lorvane::modes {

using navigation::TransitionResult;

void LogRefusedTransition(std::string_view destination, TransitionResult result,
                          const hud::CommonInjectables& common) {
  log::Error("Try to go to {}, but can't due to {} - {} - {}", destination, NameOf(result),
             common.NavigationManager->GetPauseIds(), common.NavigationManager->Value().ToString());
}

// `common` is used again after each suspension, so it must outlive the task.
Task<> FallBackTo(contracts::ViewEntityId view, const hud::CommonInjectables* common,
                  CancellationToken token) {
  common->NavigationBlockedStream->BlockNavigation(false);
  TransitionResult result{};
  do {
    // Waiting inside the loop gives a pause or a running transition a frame in which to end. Any
    // other result, even another refusal, stops the retries.
    co_await NextFrame(token);
    result = common->NavigationManager->GoTo(view);
  } while (result == TransitionResult::InvalidIsPaused || result == TransitionResult::InvalidIsTransiting);
}

}  // namespace lorvane::modes
