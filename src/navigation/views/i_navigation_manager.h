// Moves the player between the full-screen views. See docs/views.md.
#pragma once

#include <string>
#include <vector>

#include "contracts/navigation/navigation_pause.h"
#include "engine/core/reactive_property.h"
#include "foundation/streams/stream.h"
#include "navigation/views/view_state.h"

namespace lorvane::navigation {

using contracts::PauseToken;

// As a stream, it gives its state at once and then every change.
class INavigationManager : public IStream<ViewState>, public contracts::INavigationPause {
 public:
  virtual ViewState Value() const = 0;
  bool HasValue() const { return Value().HasValue; }

  virtual bool IsPaused() const = 0;
  // The reasons of the pending pauses, joined by ", ".
  virtual std::string GetPauseIds() const = 0;

  // Null for None and for a view that is not bound. Throws std::out_of_range for an id that names no screen.
  virtual ViewEntity* Get(ViewEntityId id) const = 0;

  // From the current view. None is an std::out_of_range.
  TransitionResult CanGoTo(ViewEntityId to) const;
  TransitionResult GoTo(ViewEntityId to);
  // To the view before the current one, if that one lets go. False if the move is refused.
  bool TryToGoBack();

  // `from` is null for the first move. A refused move changes nothing.
  virtual TransitionResult CanTransitTo(ViewEntity* to, ViewEntity* from, bool isBack) const = 0;
  virtual TransitionResult TransitTo(ViewEntity* to, ViewEntity* from, bool isBack, bool ignorePause) = 0;
  TransitionResult CanTransitTo(ViewEntityId to, ViewEntityId from, bool isBack) const;
  TransitionResult TransitTo(ViewEntityId to, ViewEntityId from, bool isBack, bool ignorePause);

  // What views report when a stage is done: exactly once for each stage they were asked for.
  virtual void InformClosingWarmupComplete(ViewEntity& view) = 0;
  virtual void InformOpeningWarmupComplete(ViewEntity& view) = 0;
  // Takes the move back: state and history are again what they were before it.
  virtual void InformOpeningWarmupFailed(ViewEntity& view) = 0;
  virtual void InformClosed(ViewEntity& view) = 0;
  virtual void InformOpened(ViewEntity& view) = 0;
  // `stopProcess` ends the move there, without the entered view's validation.
  virtual void InformClosedValidationComplete(ViewEntity& view, bool stopProcess) = 0;
  // Has the view asked for its validation again.
  virtual void InformOpenedValidationContinue(ViewEntity& view) = 0;
  virtual void InformOpenedValidationComplete(ViewEntity& view) = 0;
  // Leaves only `overrideFrom` to go back to.
  virtual void InformOpenedValidationCompleteAndOverrideHistory(ViewEntity& view,
                                                                ViewEntity* overrideFrom) = 0;
};

class INavigationHistory {
 public:
  virtual ~INavigationHistory() = default;

  // The way back, oldest first. The last entry is the current view.
  virtual ReadOnlyReactiveProperty<std::vector<ViewEntity*>> History() const = 0;
};

}  // namespace lorvane::navigation
