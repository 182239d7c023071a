/*
 * Carries a task from its start to its outcome or its abandonment. A plain wait ends in Settle,
 * while a coroutine runs in steps through Resume; both notify the waiters once the outcome is
 * stored. Unfinished background tasks move up to whoever takes over from their owner. Abandoning
 * marks the whole tree first and destroys it second, and puts the destruction off while any task
 * in it is running. States must be owned by a shared_ptr, since several methods keep themselves
 * alive through it.
 */
#include "engine/core/detail/task_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace lorvane::inline engine::erased {

TaskHandle TaskState::Wait(const CancellationToken& token, const Callback<void(TaskState&)>& start) {
  TaskHandle task(std::make_shared<TaskState>());
  TaskState& state = *task.State();
  state.CancelWith(token);
  // A token that is already canceled may have settled the state, and then the wait must not start.
  if (!state.done_) start(state);
  return task;
}

void TaskState::CancelWith(const CancellationToken& token) {
  Hold(token.Register([this] { Fail(std::make_exception_ptr(OperationCanceled())); }));
}

std::exception_ptr TaskState::ClaimError() {
  errorClaimed_ = true;
  return error_;
}

Subscription TaskState::OnDone(Action action) {
  // A finished task runs the action before this returns, so a caller cannot count on holding the
  // subscription by then.
  if (!done_) return waiters_.Add(std::move(action));
  action();
  return {};
}

void TaskState::Settle(Box result, std::exception_ptr error) {
  // The first outcome wins: a cancellation after a success changes nothing.
  if (done_ || abandoned_) return;
  // Hooks and waiters may drop the last handle, so this reference keeps the state alive to the
  // end.
  const auto self = shared_from_this();
  done_ = true;
  result_ = std::move(result);
  error_ = std::move(error);
  hooks_.Dispose();
  DropIdleWaits();
  waiters_.Notify();
}

void TaskState::Resume() {
  if (abandoned_) return;
  const auto self = shared_from_this();
  // Lets FindRunning see that this frame is in use, so abandoning the task from within its own
  // code does not destroy the frame under it.
  running_ = true;
  frame_.resume();
  running_ = false;
  for (const auto& task : std::exchange(destroyWhenSuspended_, {})) task->DestroyUnlessRunning();
  // The promise has set `done_` if the body ended during this step, so waiters run after the frame
  // is gone.
  if (done_ && !abandoned_) waiters_.Notify();
}

// A plain wait that lost a race has nothing left to do, and may refer to its waiter's locals.
void TaskState::DropIdleWaits() {
  for (BackgroundTask& entry : std::exchange(background_, {})) {
    const TaskState& task = *entry.Task.State();
    // Kept if it is a coroutine or still has background tasks of its own. The others are abandoned
    // when the exchanged list goes away after the loop.
    if (task.frame_ || !task.background_.empty()) background_.push_back(std::move(entry));
  }
}

void TaskState::KeepInBackground(TaskHandle task) {
  TaskState* state = task.State().get();
  if (!state || abandoned_) return;
  // A finished task is not kept, only what it left in the background; its handle is dropped on
  // return.
  if (state->done_) return TakeBackgroundOf(*state);
  background_.push_back({std::move(task), state->OnDone([this, state] { RetireBackgroundTask(*state); })});
}

void TaskState::TakeBackgroundOf(TaskState& other) {
  // Going through KeepInBackground registers each task with its new owner, in place of the old
  // owner's subscription.
  for (BackgroundTask& entry : std::exchange(other.background_, {})) KeepInBackground(std::move(entry.Task));
}

void TaskState::RetireBackgroundTask(const TaskState& task) {
  const auto entry =
      std::ranges::find(background_, &task, [](const auto& e) { return e.Task.State().get(); });
  if (entry == background_.end()) return;
  // Taken out before the entry is erased, so the state lives until its own background tasks have
  // been moved here.
  TaskHandle finished = std::move(entry->Task);
  background_.erase(entry);
  TakeBackgroundOf(*finished.State());
}

void TaskState::Abandon() {
  const auto self = shared_from_this();
  MarkAbandoned();
  DestroyUnlessRunning();
}

// Only marks: no code of the game may run, and change the tree, until all of it is marked.
void TaskState::MarkAbandoned() {
  if (std::exchange(abandoned_, true)) return;
  if (awaitedChild_) awaitedChild_->MarkAbandoned();
  for (BackgroundTask& entry : background_) {
    // A child that finishes from now on must not call back into this list.
    entry.OnDone.Dispose();
    entry.Task.State()->MarkAbandoned();
  }
}

TaskState* TaskState::FindRunning() {
  if (running_) return this;
  if (TaskState* running = awaitedChild_ ? awaitedChild_->FindRunning() : nullptr) return running;
  for (const BackgroundTask& entry : background_) {
    if (TaskState* running = entry.Task.State()->FindRunning()) return running;
  }
  return nullptr;
}

void TaskState::DestroyUnlessRunning() {
  hooks_.Dispose();
  // Destroying this task would also destroy the running frame below it. The running task keeps
  // this one alive and retries after its step, when the search may find yet another.
  if (TaskState* running = FindRunning()) return running->destroyWhenSuspended_.push_back(shared_from_this());
  for (BackgroundTask& entry : std::exchange(background_, {})) entry.Task = {};
  // Cleared before the destruction, which tells the promise's destructor that the body did not
  // finish.
  if (frame_) std::exchange(frame_, nullptr).destroy();
  if (error_ && !errorClaimed_) log::Exception(ClaimError(), "A task failed");
}

}  // namespace lorvane::inline engine::erased
