/*
 * Sorts displays into three places, waiting, paused and in front, and queues the Pause, Show and
 * Resume commands that follow from each move. One loop runs them in order and finishes each before
 * it takes the next. A display can end in between, so Remove drops its commands, and the steps
 * that load, open or resume ask again whether it still exists.
 */
#include "navigation/popups/queue/popup_flow_manager.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/core/log.h"

namespace lorvane::navigation {
namespace {

PopupFlowPriority PriorityOf(const PopupFlowState& state) { return state.Entity->GetKind().Priority; }

bool Interrupts(const PopupFlowState& newcomer, const PopupFlowState& front) {
  // Equal priorities do not interrupt, so a second High waits for the first. Extreme has its own
  // test because it must also beat another Extreme.
  return PriorityOf(newcomer) == PopupFlowPriority::Extreme || PriorityOf(newcomer) > PriorityOf(front);
}

}  // namespace

PopupFlowToken PopupFlowManager::Add(IPopupFlowEntity& entity) {
  if (entity.GetKind().DuplicationType == PopupFlowDuplicationType::Merge) {
    if (const PopupFlowState known = FindToMerge(entity.Id()); known.HasValue()) return known.Token;
  }

  const PopupFlowState state{tokens_->Generate(), &entity};
  // front_ is already empty while an end is announced. Without handingOver_, a newcomer added by a
  // listener would slip past more urgent ones that wait.
  if (handingOver_ || (front_.HasValue() && !Interrupts(state, front_))) {
    waiting_.push_back(state);
    return state.Token;
  }
  if (front_.HasValue()) {
    paused_.push_back(front_);
    EnqueueCommand(CommandType::Pause, front_);
  }
  BringToFront(state, CommandType::Show);
  return state.Token;
}

void PopupFlowManager::Remove(PopupFlowToken token) {
  const PopupFlowState ended = Find(token);
  // Two empty states compare equal, so without HasValue an unknown token would pass for the front
  // whenever nothing is shown.
  const bool wasInFront = ended.HasValue() && ended == front_;
  std::erase(waiting_, ended);
  std::erase(paused_, ended);
  std::erase_if(commands_, [&](const Command& command) { return command.State == ended; });
  if (wasInFront) front_ = {};
  if (IsShuttingDown()) return;

  // Set before the announcement, and with |= so that a listener who removes a waiting display does
  // not clear it.
  handingOver_ |= wasInFront;
  closed_.OnNext(ended);
  if (wasInFront) HandOver();
}

void PopupFlowManager::RemoveAll(const IPopupFlowEntity& entity) {
  // Looked up afresh each time, since those who hear of one end may add or remove others.
  for (;;) {
    const std::vector<PopupFlowState> displays = Displays();
    const auto own = std::ranges::find(displays, &entity, &PopupFlowState::Entity);
    if (own == displays.end()) break;
    Remove(own->Token);
  }
  // active_ may still hold a display that has ended, and with it a pointer to the kind that is
  // going away.
  if (active_.Value().Entity == &entity && !IsShuttingDown()) active_.SetValue({});
}

bool PopupFlowManager::Contains(PopupFlowToken token) const { return Find(token).HasValue(); }

std::vector<PopupFlowEntityId> PopupFlowManager::Shown() const {
  std::vector<PopupFlowEntityId> shown;
  for (const PopupFlowState& state : Displays()) {
    // A display in front or paused may still have its Show in the queue. The command leaves the
    // queue as it starts, so one that is loading counts as shown.
    const bool stillToCome = std::ranges::count(waiting_, state) > 0 ||
                             std::ranges::any_of(commands_, [&](const Command& command) {
                               return command.Type == CommandType::Show && command.State == state;
                             });
    if (!stillToCome) shown.push_back(state.Entity->Id());
  }
  return shown;
}

std::vector<PopupFlowState> PopupFlowManager::Displays() const {
  std::vector<PopupFlowState> displays = waiting_;
  displays.insert(displays.end(), paused_.begin(), paused_.end());
  if (front_.HasValue()) displays.push_back(front_);
  return displays;
}

PopupFlowState PopupFlowManager::Find(PopupFlowToken token) const {
  const std::vector<PopupFlowState> displays = Displays();
  const auto found = std::ranges::find(displays, token, &PopupFlowState::Token);
  return found == displays.end() ? PopupFlowState{} : *found;
}

PopupFlowState PopupFlowManager::FindToMerge(PopupFlowEntityId id) const {
  PopupFlowState first;
  for (const PopupFlowState& state : Displays()) {
    if (state.Entity->Id() != id) continue;
    if (first.HasValue()) {
      log::Error("{} - Assertion failed, found multiple Popup {}", Tag(), NameOf(id));
    } else {
      first = state;
    }
  }
  return first;
}

// Kinds may be disposed before the queue is, so it asks the container.
bool PopupFlowManager::IsShuttingDown() const {
  return container_->IsDisposed() || Lifetime().IsCancellationRequested();
}

void PopupFlowManager::BringToFront(const PopupFlowState& state, CommandType how) {
  front_ = state;
  EnqueueCommand(how, state);
}

// The place goes to the earliest of the most urgent that wait, unless the last one paused is as urgent.
void PopupFlowManager::HandOver() {
  handingOver_ = false;
  const auto next = std::ranges::max_element(waiting_, {}, PriorityOf);
  // If a Normal is paused, a waiting High takes the place but a waiting Normal does not: the
  // paused one returns first.
  if (next != waiting_.end() && (paused_.empty() || PriorityOf(*next) > PriorityOf(paused_.back()))) {
    BringToFront(*next, CommandType::Show);
    waiting_.erase(next);
    return;
  }
  if (!paused_.empty()) {
    BringToFront(paused_.back(), CommandType::Resume);
    paused_.pop_back();
  }
  // Reached on a resume, or with nothing left, when it clears active_. After a Show the ended
  // display stays there until the command runs, so the dim does not fade out between two popups.
  active_.SetValue(front_);
}

void PopupFlowManager::EnqueueCommand(CommandType type, const PopupFlowState& state) {
  if (IsShuttingDown()) return;
  commands_.push_back({type, state});
  if (!std::exchange(handlingCommands_, true)) Tasks.Forget(HandleCommands());
}

Task<> PopupFlowManager::HandleCommands() {
  while (!commands_.empty()) {
    co_await NextPhase(FramePhase::PostLateUpdate, Lifetime());
    if (commands_.empty()) break;
    const Command command = commands_.front();
    commands_.pop_front();
    const PopupFlowEntityId id = command.State.Entity->Id();
    try {
      co_await Run(command);
    } catch (...) {
      log::Exception(std::current_exception(), fmt::format("{} Cannot show Popup {}", Tag(), NameOf(id)));
      // A failure counts as an end: it is announced, and the place goes to the next.
      if (Contains(command.State.Token)) Remove(command.State.Token);
    }
  }
  handlingCommands_ = false;
}

Task<> PopupFlowManager::Run(Command command) {
  const PopupFlowState state = command.State;
  switch (command.Type) {
    case CommandType::Show: co_await Show(state); break;
    case CommandType::Pause: state.Entity->Pause(state.Token, PausedDepth(state)); break;
    case CommandType::Resume:
      active_.SetValue(state);
      if (Contains(state.Token)) state.Entity->Resume(state.Token, StandardDepth() + 1);
      break;
  }
}

Task<> PopupFlowManager::Show(PopupFlowState state) {
  active_.SetValue(state);
  // Asked before each step, since listeners of active_ may remove the display, and it may also end
  // while it loads.
  if (Contains(state.Token)) co_await state.Entity->Load(state.Token, Lifetime());
  Lifetime().ThrowIfCancellationRequested();
  if (Contains(state.Token))
    co_await state.Entity->Open(state.Token, StandardDepth() + DepthStep(), Lifetime());
}

int PopupFlowManager::PausedDepth(const PopupFlowState& state) const {
  // With a back depth of 1000, a standard depth of 2000 and steps of 100, the third paused display
  // gets 1200, and from the tenth on they share 1900. One that has left paused_ by now, because
  // its Resume is already queued, is placed after those still there.
  const int pausedBefore = static_cast<int>(std::ranges::find(paused_, state) - paused_.begin());
  return std::min(BackDepth() + DepthStep() * pausedBefore, StandardDepth() - DepthStep());
}

}  // namespace lorvane::navigation
