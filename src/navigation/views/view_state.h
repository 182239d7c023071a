// Where navigation stands: which view is shown, and how far a move has come.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "contracts/navigation/view_entity_id.h"

namespace lorvane::navigation {

using contracts::ViewEntityId;

class ViewEntity;

// The stages of a move, in order. Those of the view being left are skipped when there is none.
enum class NavigationState {
  WaitingClosingWarmup,
  WaitingOpeningWarmup,
  Transiting,
  WaitingClosedValidation,
  WaitingOpenedValidation,
  ReadyToTransit,
};

// How far one of the two views is in its animation.
enum class TransitionState { WaitForOpening, Opening, Opened, WaitForClosing, Closing, Closed, None };

// The order of the two animations.
enum class TransitionType { CloseOpen, OpenClose, Cross };

enum class TransitionResult {
  Valid,
  InvalidIsTransiting,
  InvalidWrongFrom,
  InvalidIsPaused,
  InvalidGoToSelf,
  InvalidNoBackAvailable,
  // The destination is not bound in this scene.
  InvalidNoSuchView,
};

// Navigation was used against its protocol.
class TransitionException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The default value stands for "no move has been made yet".
struct ViewState {
  // The view being entered, or the one that is shown.
  ViewEntity* Current = nullptr;
  // During a move, the view being left; after it, the view that going back leads to. May be null.
  ViewEntity* From = nullptr;
  navigation::NavigationState NavigationState{};
  TransitionState CurrentTransitionState{};
  TransitionState FromTransitionState{};
  navigation::TransitionType TransitionType{};
  bool IsPaused = false;
  bool HasValue = false;

  // None for no view.
  ViewEntityId CurrentId() const;
  ViewEntityId FromId() const;
  bool IsAtRest() const { return HasValue && NavigationState == NavigationState::ReadyToTransit; }

  ViewState WithNewCurrentTransitionState(TransitionState state) const;
  ViewState WithNewFromTransitionState(TransitionState state) const;
  ViewState WithNewNavigationState(navigation::NavigationState stage) const;
  ViewState WithNewFrom(ViewEntity* from) const;
  ViewState WithNewHistory(ViewEntity* to, ViewEntity* from) const;
  ViewState WithNewPause(bool paused) const;

  std::string ToString() const;
  bool operator==(const ViewState&) const = default;
};

// None for no view.
ViewEntityId IdOf(const ViewEntity* view);

// Empty for no view.
std::string_view NameOf(const ViewEntity* view);
std::string_view NameOf(NavigationState stage);
std::string_view NameOf(TransitionState state);
std::string_view NameOf(TransitionType type);
std::string_view NameOf(TransitionResult result);

}  // namespace lorvane::navigation
