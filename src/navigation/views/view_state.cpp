/*
 * Builds changed copies of the navigation state and gives names to states, views and results. The
 * WithNew methods leave the original untouched and go through one helper, so a caller can derive
 * the next state, store it and only then act on it. The NameOf functions use an enumerator's
 * number as an index into a table, and ToString puts their answers together.
 */
#include "navigation/views/view_state.h"

#include <array>

#include <fmt/core.h>

#include "navigation/views/view_entity.h"

namespace lorvane::navigation {
namespace {

// The state comes in by value, so the change is made to a copy. HasValue is set with any field,
// which makes every result differ from the default state.
template <class Field>
ViewState With(ViewState state, Field ViewState::* field, Field value) {
  state.*field = value;
  state.HasValue = true;
  return state;
}

}  // namespace

ViewEntityId ViewState::CurrentId() const { return IdOf(Current); }

ViewEntityId ViewState::FromId() const { return IdOf(From); }

ViewState ViewState::WithNewCurrentTransitionState(TransitionState state) const {
  return With(*this, &ViewState::CurrentTransitionState, state);
}

ViewState ViewState::WithNewFromTransitionState(TransitionState state) const {
  return With(*this, &ViewState::FromTransitionState, state);
}

ViewState ViewState::WithNewNavigationState(navigation::NavigationState stage) const {
  return With(*this, &ViewState::NavigationState, stage);
}

ViewState ViewState::WithNewFrom(ViewEntity* from) const { return With(*this, &ViewState::From, from); }

// Changes both views and keeps the stage and the animation states. With A shown, WithNewHistory(B,
// A) gives Current B and From A.
ViewState ViewState::WithNewHistory(ViewEntity* to, ViewEntity* from) const {
  return With(WithNewFrom(from), &ViewState::Current, to);
}

ViewState ViewState::WithNewPause(bool paused) const { return With(*this, &ViewState::IsPaused, paused); }

std::string ViewState::ToString() const {
  if (!HasValue) return "No value";
  const std::string_view paused = IsPaused ? "True" : "False";
  // The transition type and the two animation states are printed only while Transiting, where
  // Current is labelled as the destination. A null view prints as an empty name.
  if (NavigationState != NavigationState::Transiting) {
    return fmt::format("NavigationState: {}, Current: {}, From: {}, IsPaused: {}", NameOf(NavigationState),
                       NameOf(Current), NameOf(From), paused);
  }
  return fmt::format(
      "NavigationState: {}, TransitionType: {}, To: {}, From: {}, CurrentTransitionState: {}, "
      "FromTransitionState: {}, IsPaused: {}",
      NameOf(NavigationState), NameOf(TransitionType), NameOf(Current), NameOf(From),
      NameOf(CurrentTransitionState), NameOf(FromTransitionState), paused);
}

ViewEntityId IdOf(const ViewEntity* view) { return view ? view->Id() : ViewEntityId::None; }

std::string_view NameOf(const ViewEntity* view) { return view ? NameOf(view->Id()) : ""; }

// The names must keep the enum's order: Transiting is 2 and picks the third entry. The same holds
// for the tables below. A number past the end makes at() throw std::out_of_range, but a swapped
// pair goes unnoticed.
std::string_view NameOf(NavigationState stage) {
  static constexpr std::array Names{"WaitingClosingWarmup",    "WaitingOpeningWarmup",    "Transiting",
                                    "WaitingClosedValidation", "WaitingOpenedValidation", "ReadyToTransit"};
  return Names.at(static_cast<std::size_t>(stage));
}

std::string_view NameOf(TransitionState state) {
  static constexpr std::array Names{"WaitForOpening", "Opening", "Opened", "WaitForClosing",
                                    "Closing",        "Closed",  "None"};
  return Names.at(static_cast<std::size_t>(state));
}

std::string_view NameOf(TransitionType type) {
  static constexpr std::array Names{"CloseOpen", "OpenClose", "Cross"};
  return Names.at(static_cast<std::size_t>(type));
}

std::string_view NameOf(TransitionResult result) {
  static constexpr std::array Names{
      "Valid",           "InvalidIsTransiting",    "InvalidWrongFrom", "InvalidIsPaused",
      "InvalidGoToSelf", "InvalidNoBackAvailable", "InvalidNoSuchView"};
  return Names.at(static_cast<std::size_t>(result));
}

}  // namespace lorvane::navigation
