/*
 * Runs a move as a chain of stages: the leaving view warms up, then the entering one, the motions
 * play, and the two views validate in the same order. TransitTo() checks and records the move and
 * starts the chain. From there StartNextStage() stores a stage and calls the view concerned, whose
 * Inform call brings control back for the next one. The state must be stored before a view is
 * called, because the view may report within that call.
 */
#include "navigation/views/navigation_manager.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "navigation/views/view_entity.h"

namespace lorvane::navigation {
namespace {

bool NamesAScreen(ViewEntityId id) {
  // Two ids inside the range are not screens of their own, so the bounds alone do not decide.
  return id >= ViewEntityId::Home && id <= ViewEntityId::League && id != ViewEntityId::ChapterSelection &&
         id != ViewEntityId::LevelSelection;
}

ViewState FirstState() {
  return {.NavigationState = NavigationState::ReadyToTransit,
          .CurrentTransitionState = TransitionState::None,
          .FromTransitionState = TransitionState::None};
}

}  // namespace

NavigationManager::NavigationManager() { Expose(state_.Untyped()); }

ViewEntity* NavigationManager::Get(ViewEntityId id) const {
  if (id == ViewEntityId::None) return nullptr;
  // An id that can never have a view throws, while a screen that is merely not bound gives null
  // below.
  if (!NamesAScreen(id)) throw std::out_of_range(fmt::format("id: {} has no view", static_cast<int>(id)));
  const std::vector<ViewEntity*> views = views_.Get();
  const auto found = std::ranges::find(views, id, &ViewEntity::Id);
  return found == views.end() ? nullptr : *found;
}

PauseToken NavigationManager::Pause(std::string reason) {
  // Registered first, so that whoever hears of the paused state finds its token.
  const PauseToken token{++tokenCounter_};
  pauses_.emplace(token.Id, std::move(reason));
  // Before the first move there is no state to mark, and the pause is held in pauses_ alone.
  if (HasValue()) state_.SetValue(Value().WithNewPause(true));
  return token;
}

bool NavigationManager::TryToResume(PauseToken token) {
  // A token that is unknown or was already given back changes nothing.
  if (pauses_.erase(token.Id) == 0) return false;
  // With two pauses pending, giving back the first publishes nothing; the state is marked as
  // running again only after the second.
  if (!IsPaused() && HasValue()) state_.SetValue(Value().WithNewPause(false));
  return true;
}

std::string NavigationManager::GetPauseIds() const {
  return fmt::to_string(fmt::join(std::views::values(pauses_), ", "));
}

// The pause is tested last, so InvalidIsPaused means that nothing else stands in the way.
// TransitTo() relies on this order when it forces a move through a pause.
TransitionResult NavigationManager::CanTransitTo(ViewEntity* to, ViewEntity* from, bool isBack) const {
  using enum TransitionResult;
  if (isBack && !from) return InvalidWrongFrom;
  // The last entry is the current view, so going back takes at least two.
  if (isBack && history_.Value().size() < 2) return InvalidNoBackAvailable;

  const ViewState state = Value();
  if (state.HasValue && !state.IsAtRest()) return InvalidIsTransiting;
  if (!to) return InvalidNoSuchView;
  if (state.HasValue) {
    if (to->Id() == state.CurrentId()) return InvalidGoToSelf;
    if (isBack && from->Id() != state.CurrentId()) return InvalidWrongFrom;
  } else if (from) {
    // A first move has no view to leave.
    return InvalidWrongFrom;
  }

  if (IsPaused()) return InvalidIsPaused;
  // The tokens decide, but a state still marked as paused without one is logged and also refuses
  // the move.
  if (state.IsPaused) {
    log::Error("CurrentState is paused but no token active {}", state.ToString());
    return InvalidIsPaused;
  }
  return Valid;
}

TransitionResult NavigationManager::TransitTo(ViewEntity* to, ViewEntity* from, bool isBack,
                                              bool ignorePause) {
  const TransitionResult result = CanTransitTo(to, from, isBack);
  if (result == TransitionResult::InvalidIsPaused && ignorePause) {
    log::Error("Force Transit From {} to {} when paused due to {}", NameOf(IdOf(from)), NameOf(to),
               GetPauseIds());
  } else if (result != TransitionResult::Valid) {
    return result;
  }

  const TransitionType type = to->GetTransitionType(from);
  // Kept for InformOpeningWarmupFailed(), so it has to be taken before the history and the state
  // change.
  beforeMove_ = {Value(), history_.Value()};
  // With a history of Home, Shop, a plain move to Home would give Home, Shop, Home. Taken as a way
  // back it gives just Home, and the history does not grow with each round trip.
  if (!isBack && to->Id() == Value().FromId()) {
    log::Warning(
        "Loop detection in navigation going back to a screen without back, considering it as a back, is this "
        "known ?");
    isBack = true;
  }
  ViewState next = (HasValue() ? Value() : FirstState()).WithNewHistory(to, from);
  next.TransitionType = type;
  // Recorded before the first stage is published, so listeners to the state find the history
  // already up to date.
  RecordMove(*to, isBack);
  StartNextStage(next);
  return TransitionResult::Valid;
}

void NavigationManager::InformClosingWarmupComplete(ViewEntity&) { StartNextStage(Value()); }

void NavigationManager::InformOpeningWarmupComplete(ViewEntity&) { StartNextStage(Value()); }

void NavigationManager::InformOpeningWarmupFailed(ViewEntity&) {
  const Snapshot before = beforeMove_;
  history_.SetValueAndForceNotify(before.History);
  // Pauses may have come or gone during the warmup, so the old state takes the present pause
  // instead of its own. If the first move failed, the state is empty again.
  state_.SetValue(before.State.HasValue ? before.State.WithNewPause(IsPaused()) : ViewState{});
}

void NavigationManager::InformClosed(ViewEntity&) {
  const ViewState state = Value().WithNewFromTransitionState(TransitionState::Closed);
  // CloseOpen now lets the entering view start. With OpenClose this was the second motion, so the
  // move goes on. With Cross the view that ends last moves it on: if Home closes while Shop is
  // still Opening, only the state is stored and InformOpened() continues.
  switch (state.TransitionType) {
    case TransitionType::CloseOpen:
      state_.SetValue(state.WithNewCurrentTransitionState(TransitionState::Opening));
      if (state.Current) state.Current->Open(state.From);
      return;
    case TransitionType::OpenClose: return StartNextStage(state);
    case TransitionType::Cross:
      state_.SetValue(state);
      if (state.CurrentTransitionState == TransitionState::Opened) StartNextStage(Value());
      return;
  }
}

void NavigationManager::InformOpened(ViewEntity&) {
  const ViewState state = Value().WithNewCurrentTransitionState(TransitionState::Opened);
  const TransitionState leaving = state.FromTransitionState;
  switch (state.TransitionType) {
    case TransitionType::CloseOpen: return StartNextStage(state);
    case TransitionType::OpenClose:
      // Only a view in WaitForClosing still has to leave; on a first move there is none and the
      // stage is over.
      if (leaving != TransitionState::WaitForClosing) return StartNextStage(state);
      state_.SetValue(state.WithNewFromTransitionState(TransitionState::Closing));
      return state.From->Close(*state.Current);
    case TransitionType::Cross:
      state_.SetValue(state);
      if (leaving == TransitionState::Closed || leaving == TransitionState::None) StartNextStage(Value());
      return;
  }
}

void NavigationManager::InformClosedValidationComplete(ViewEntity&, bool stopProcess) {
  // Setting the last waiting stage by hand makes StartNextStage() finish the move without calling
  // the entered view.
  StartNextStage(stopProcess ? Value().WithNewNavigationState(NavigationState::WaitingOpenedValidation)
                             : Value());
}

void NavigationManager::InformOpenedValidationContinue(ViewEntity&) {
  const ViewState state = Value();
  state_.SetValueAndForceNotify(state);
  if (state.Current) state.Current->WaitForOpenedValidation(state.Current);
}

void NavigationManager::InformOpenedValidationComplete(ViewEntity&) { StartNextStage(Value()); }

void NavigationManager::InformOpenedValidationCompleteAndOverrideHistory(ViewEntity& view,
                                                                         ViewEntity* overrideFrom) {
  // Must precede the last stage, which reads the way back from the history. Shop with Home as
  // `overrideFrom` gives Home, Shop, and with null just Shop.
  history_.SetValueAndForceNotify(overrideFrom ? std::vector{overrideFrom, &view} : std::vector{&view});
  StartNextStage(Value());
}

void NavigationManager::RecordMove(ViewEntity& to, bool isBack) {
  std::vector<ViewEntity*> history = history_.Value();
  if (isBack) {
    // Dropping the current view leaves the one before it last: Home, Shop, League becomes Home,
    // Shop. A move gets here as a way back only when there are two entries or more.
    history.pop_back();
  } else {
    history.push_back(&to);
  }
  history_.SetValueAndForceNotify(std::move(history));
}

// `state` names the stage that has just ended, and the switch enters the one after it. It is a
// copy, so changes a caller made to it are published together with the new stage.
void NavigationManager::StartNextStage(ViewState state) {
  using enum NavigationState;
  if (!state.Current) throw TransitionException("No view state available");
  ViewEntity& to = *state.Current;
  const auto store = [&](NavigationState stage) { state_.SetValue(state.WithNewNavigationState(stage)); };

  switch (state.NavigationState) {
    case ReadyToTransit:
      // A first move has no view to warm up for closing and falls through to the entering view.
      if (state.From) {
        store(WaitingClosingWarmup);
        return state.From->WarmupClose(to);
      }
      [[fallthrough]];
    case WaitingClosingWarmup: store(WaitingOpeningWarmup); return to.WarmupOpen(state.From);
    case WaitingOpeningWarmup: return StartAnimations(to, state.From, state.TransitionType);
    case Transiting:
      if (state.From) {
        store(WaitingClosedValidation);
        return state.From->WaitForClosedValidation(to);
      }
      [[fallthrough]];
    case WaitingClosedValidation:
      store(WaitingOpenedValidation);
      return to.WaitForOpenedValidation(state.From);
    // From has meant the view just left; at rest it means the one to go back to. After going back
    // from League to Shop with Home, Shop in the history, it changes from League to Home.
    case WaitingOpenedValidation: state.From = BackTarget(); return store(ReadyToTransit);
  }
}

void NavigationManager::StartAnimations(ViewEntity& to, ViewEntity* from, TransitionType type) {
  using enum TransitionState;
  // Cross starts both motions. CloseOpen starts only the closing and OpenClose only the opening,
  // and the other follows from InformClosed() or InformOpened(). Without a view to leave, the
  // opening starts whatever the type.
  const bool closesNow = from && type != TransitionType::OpenClose;
  const bool opensNow = !from || type != TransitionType::CloseOpen;
  const TransitionState leaving = closesNow ? Closing : WaitForClosing;
  // Both motion states are set before either view is called, so a view that ends its motion at
  // once reports against the right state.
  state_.SetValue({.Current = &to,
                   .From = from,
                   .NavigationState = NavigationState::Transiting,
                   .CurrentTransitionState = opensNow ? Opening : WaitForOpening,
                   .FromTransitionState = from ? leaving : None,
                   .TransitionType = type,
                   .HasValue = true});
  if (closesNow) from->Close(to);
  if (opensNow) to.Open(from);
}

ViewEntity* NavigationManager::BackTarget() const {
  const std::vector<ViewEntity*>& history = history_.Value();
  // Home, Shop gives Home; a history of one gives null.
  return history.size() < 2 ? nullptr : history[history.size() - 2];
}

}  // namespace lorvane::navigation
