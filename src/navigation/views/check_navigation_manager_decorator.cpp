/*
 * Compares each report with the manager's present state before passing it on, so a bad one throws
 * while state and history are still untouched. A report from the leaving view is held against
 * From, one from the entering view against Current, and both against the stage the manager waits
 * in. The ends of the two motions need more, since the transition type decides how far the other
 * view may be by then. Moves themselves are not checked here, only logged when refused.
 */
#include "navigation/views/check_navigation_manager_decorator.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "navigation/views/view_entity.h"

namespace lorvane::navigation {
namespace {

using enum NavigationState;
using enum TransitionState;

// Each argument is a view or a state, and is written by its name.
template <class... Named>
void Require(bool condition, std::string_view problem, Named... named) {
  // Names are looked up only on failure. The number of placeholders must not exceed that of the
  // arguments, which fmt::runtime leaves to be found at run time, as a format error in place of
  // the intended exception.
  if (!condition) throw TransitionException(fmt::format(fmt::runtime(problem), NameOf(named)...));
}

void CheckStage(const ViewState& state, NavigationState stage) {
  // Comes first because before the first move there is no stage to compare with.
  Require(state.HasValue, "No view state available");
  Require(state.NavigationState == stage, "NavigationState state should be at {} but is in {}", stage,
          state.NavigationState);
}

void CheckLeaving(const ViewState& state, NavigationState stage, const ViewEntity* view) {
  CheckStage(state, stage);
  // The view is never null here, so on a first move, where From is null, a report of leaving
  // fails.
  Require(view == state.From, "Bad from view, is {}, should be {}", view, state.From);
}

void CheckEntering(const ViewState& state, NavigationState stage, const ViewEntity* view) {
  CheckStage(state, stage);
  Require(view == state.Current, "Bad current view, is {}, should be {}", view, state.Current);
}

void CheckClosed(const ViewState& state, const ViewEntity* view) {
  CheckStage(state, Transiting);
  Require(view == state.From, "The view {} is not closing, {} is.", view, state.From);
  // A second report of the same end fails too: either the view is Closed by now or the stage has
  // moved on.
  Require(state.FromTransitionState == Closing, "Closed call when not in {} on {}, actually is in {}",
          Closing, view, state.FromTransitionState);

  // Take a move from Home to Shop. With Cross both views move together, so Shop is Opening or
  // Opened when Home has closed. With OpenClose Home starts to close only after Shop is Opened.
  // With CloseOpen Shop stays in WaitForOpening until this very report lets it start.
  const TransitionState other = state.CurrentTransitionState;
  switch (state.TransitionType) {
    case TransitionType::Cross:
      return Require(other == Opening || other == Opened,
                     "Opening view is not in {} or {}, actually is in {}", Opened, Opening, other);
    case TransitionType::OpenClose:
      return Require(other == Opened, "Opened view is not in {}, actually is in {}", Opened, other);
    case TransitionType::CloseOpen:
      return Require(other == WaitForOpening, "View to open is not in {}, actually is in {}", WaitForOpening,
                     other);
  }
}

void CheckOpened(const ViewState& state, const ViewEntity* view) {
  CheckStage(state, Transiting);
  Require(view == state.Current, "The view {} is not opening, {} is.", view, state.Current);
  Require(state.CurrentTransitionState == Opening, "Opened call when not {} on {}, actually is in {}",
          Opening, view, state.CurrentTransitionState);

  // The mirror of CheckClosed(): under Cross, Home may be Closing or already Closed; under
  // OpenClose it waits for this report; under CloseOpen it had to be Closed before Shop could
  // start.
  const TransitionState other = state.FromTransitionState;
  // On a first move no view is left behind, which fits any transition type.
  if (other == None) return;
  switch (state.TransitionType) {
    case TransitionType::Cross:
      return Require(other == Closing || other == Closed,
                     "Closing view is not in {}, {} or {}, actually is in {}", Closed, Closing, None, other);
    case TransitionType::OpenClose:
      return Require(other == WaitForClosing, "View to close is not in {} or {}, actually is in {}",
                     WaitForClosing, None, other);
    case TransitionType::CloseOpen:
      return Require(other == Closed, "Closed view is not in {} or {}, actually is in {}", Closed, None,
                     other);
  }
}

}  // namespace

CheckNavigationManagerDecorator::CheckNavigationManagerDecorator(INavigationManager& uncheckedManager)
    : unchecked_(uncheckedManager) {
  // Subscribers get the inner manager's own stream, and so the same states that Value() returns.
  Expose(unchecked_.Untyped());
}

TransitionResult CheckNavigationManagerDecorator::CanTransitTo(ViewEntity* to, ViewEntity* from,
                                                               bool isBack) const {
  return unchecked_.CanTransitTo(to, from, isBack);
}

TransitionResult CheckNavigationManagerDecorator::TransitTo(ViewEntity* to, ViewEntity* from, bool isBack,
                                                            bool ignorePause) {
  const TransitionResult result = unchecked_.TransitTo(to, from, isBack, ignorePause);
  // A refusal for a pause although `ignorePause` was set gets a warning of its own, followed by
  // the general one.
  if (result == TransitionResult::InvalidIsPaused && ignorePause) {
    log::Warning("TransitTo failed due to {} but ignorePause is true", NameOf(result));
  }
  if (result != TransitionResult::Valid) log::Warning("TransitTo failed due to {}", NameOf(result));
  return result;
}

void CheckNavigationManagerDecorator::InformClosingWarmupComplete(ViewEntity& view) {
  // Must precede the forwarding, which moves the state on and may even bring in the next view's
  // report before it returns.
  CheckLeaving(Value(), WaitingClosingWarmup, &view);
  unchecked_.InformClosingWarmupComplete(view);
}

void CheckNavigationManagerDecorator::InformOpeningWarmupComplete(ViewEntity& view) {
  CheckEntering(Value(), WaitingOpeningWarmup, &view);
  unchecked_.InformOpeningWarmupComplete(view);
}

void CheckNavigationManagerDecorator::InformOpeningWarmupFailed(ViewEntity& view) {
  // The same stage as for a completed warmup, so only the first of the two answers gets through.
  CheckEntering(Value(), WaitingOpeningWarmup, &view);
  unchecked_.InformOpeningWarmupFailed(view);
}

void CheckNavigationManagerDecorator::InformClosed(ViewEntity& view) {
  CheckClosed(Value(), &view);
  unchecked_.InformClosed(view);
}

void CheckNavigationManagerDecorator::InformOpened(ViewEntity& view) {
  CheckOpened(Value(), &view);
  unchecked_.InformOpened(view);
}

void CheckNavigationManagerDecorator::InformClosedValidationComplete(ViewEntity& view, bool stopProcess) {
  CheckLeaving(Value(), WaitingClosedValidation, &view);
  unchecked_.InformClosedValidationComplete(view, stopProcess);
}

void CheckNavigationManagerDecorator::InformOpenedValidationContinue(ViewEntity& view) {
  // Continuing keeps the stage, so the view can report again; either form of completion ends it.
  CheckEntering(Value(), WaitingOpenedValidation, &view);
  unchecked_.InformOpenedValidationContinue(view);
}

void CheckNavigationManagerDecorator::InformOpenedValidationComplete(ViewEntity& view) {
  CheckEntering(Value(), WaitingOpenedValidation, &view);
  unchecked_.InformOpenedValidationComplete(view);
}

void CheckNavigationManagerDecorator::InformOpenedValidationCompleteAndOverrideHistory(
    ViewEntity& view, ViewEntity* overrideFrom) {
  // `overrideFrom` is passed on unchecked; null is allowed and leaves nothing to go back to.
  CheckEntering(Value(), WaitingOpenedValidation, &view);
  unchecked_.InformOpenedValidationCompleteAndOverrideHistory(view, overrideFrom);
}

}  // namespace lorvane::navigation
