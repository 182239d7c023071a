/*
 * Turns ids into views and fills in the current view as the start, so that the short forms end in
 * the two virtual calls that take pointers. GoTo() and TryToGoBack() never override a pause.
 */
#include "navigation/views/i_navigation_manager.h"

#include <stdexcept>

#include "navigation/views/view_entity.h"

namespace lorvane::navigation {
namespace {

ViewEntityId Destination(ViewEntityId to) {
  // Get() would turn None into null, and the caller's mistake would look like a view that is not
  // bound.
  if (to == ViewEntityId::None) throw std::out_of_range("to: None is not a view to go to");
  return to;
}

}  // namespace

TransitionResult INavigationManager::CanGoTo(ViewEntityId to) const {
  return CanTransitTo(Get(Destination(to)), Value().Current, false);
}

TransitionResult INavigationManager::GoTo(ViewEntityId to) {
  return TransitTo(Get(Destination(to)), Value().Current, false, false);
}

bool INavigationManager::TryToGoBack() {
  const ViewState state = Value();
  // The pause is tested first, so a paused manager does not ask the view whether it lets go.
  if (IsPaused() || !state.Current || !state.Current->CanGoBack()) return false;
  // At rest, From is the view to go back to; it is null when there is none, and the move is then
  // refused.
  return TransitTo(state.From, state.Current, true, false) == TransitionResult::Valid;
}

TransitionResult INavigationManager::CanTransitTo(ViewEntityId to, ViewEntityId from, bool isBack) const {
  return CanTransitTo(Get(to), Get(from), isBack);
}

TransitionResult INavigationManager::TransitTo(ViewEntityId to, ViewEntityId from, bool isBack,
                                               bool ignorePause) {
  return TransitTo(Get(to), Get(from), isBack, ignorePause);
}

}  // namespace lorvane::navigation
