/*
 * Ties coroutines to the shared state that records their progress, result and error. A promise
 * creates the state and hands it out in a handle, then the body runs at once and leaves its result
 * or exception there. A task that awaits another registers with the other's state to be resumed,
 * and on waking takes the result or rethrows the error. The state can outlive the coroutine frame,
 * and dropping a handle abandons the task it owns.
 */
#include "engine/core/detail/task_base.h"

#include <stdexcept>
#include <utility>

#include "engine/core/detail/task_state.h"

namespace lorvane::inline engine::erased {
namespace {

// A null task counts as finished without a result, which is an error only when one is needed.
// Rethrowing claims the error, so it is not logged as well.
void* ResultOrThrow(TaskState* task, bool needed) {
  if (task && !task->IsDone()) throw std::logic_error("The task has not finished");
  if (task && task->Error()) std::rethrow_exception(task->ClaimError());
  void* result = task ? task->Result().Address() : nullptr;
  if (needed && !result) throw std::logic_error("An empty task has no result");
  return result;
}

}  // namespace

TaskHandle::TaskHandle() = default;
TaskHandle::TaskHandle(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
TaskHandle::TaskHandle(TaskHandle&& other) noexcept = default;

TaskHandle& TaskHandle::operator=(TaskHandle&& other) noexcept {
  // The new state is in place before `replaced` goes out of scope and abandons the old task, so
  // code run by that sees a consistent handle. Moving a handle onto itself leaves the task intact.
  const TaskHandle replaced(std::exchange(state_, std::exchange(other.state_, nullptr)));
  return *this;
}

TaskHandle::~TaskHandle() {
  // A finished task is abandoned too, which is when an error that nobody claimed gets logged.
  if (const auto state = std::exchange(state_, nullptr)) state->Abandon();
}

TaskHandle TaskHandle::Succeeded(Box result) {
  TaskHandle task(std::make_shared<TaskState>());
  task.state_->Succeed(std::move(result));
  return task;
}

bool TaskHandle::IsDone() const { return !state_ || state_->IsDone(); }
bool TaskHandle::IsCanceled() const { return state_ && IsCancellation(state_->Error()); }
bool TaskHandle::IsFaulted() const { return state_ && state_->Error() && !IsCanceled(); }
void* TaskHandle::ResultAddress(bool needed) const { return ResultOrThrow(state_.get(), needed); }

TaskOperand::TaskOperand(TaskHandle&& task) : TaskOperand(std::as_const(task)) { Owned = std::move(task); }
TaskOperand::TaskOperand(const TaskHandle& task)
    : State(task.State() ? task.State() : TaskHandle::Succeeded({}).State()) {}
TaskOperand::TaskOperand(TaskOperand&& other) noexcept = default;
TaskOperand::~TaskOperand() = default;

AwaiterBase::AwaiterBase(TaskState& waiter, TaskOperand awaited)
    : waiter_(waiter), awaited_(std::move(awaited)) {}

// The pointer refers to a task that this awaiter owns, so it must not outlive it, even when the
// frame is destroyed before Finish.
AwaiterBase::~AwaiterBase() { waiter_.awaitedChild_ = nullptr; }

// An abandoned task goes no further than its next wait, even one that is already over.
bool AwaiterBase::await_ready() const noexcept { return awaited_.State->IsDone() && !waiter_.abandoned_; }

void AwaiterBase::await_suspend(std::coroutine_handle<>) {
  // The coroutine stays suspended with nothing to wake it, until its frame is destroyed.
  if (waiter_.abandoned_) return;
  // Null for a borrowed task, which therefore is not abandoned together with its waiter.
  waiter_.awaitedChild_ = awaited_.Owned.State().get();
  wakeUp_ = awaited_.State->OnDone([&waiter = waiter_] { waiter.Resume(); });
}

void* AwaiterBase::Finish(bool needsResult) {
  waiter_.awaitedChild_ = nullptr;
  // Done before the result is read, as that may throw and the background tasks must still find a
  // new owner.
  waiter_.TakeBackgroundOf(*awaited_.State);
  return ResultOrThrow(awaited_.State.get(), needsResult);
}

PromiseBase::PromiseBase() : state_(std::make_shared<TaskState>()) {}

// The final suspend point does not suspend, so this also runs when the body ends by itself. The
// frame is then still in the state and the task becomes done; waiters are told later, by Resume.
PromiseBase::~PromiseBase() {
  // A frame that is destroyed from outside has been taken from the state first.
  state_->done_ = static_cast<bool>(std::exchange(state_->frame_, nullptr));
}

void PromiseBase::unhandled_exception() { state_->error_ = std::current_exception(); }

TaskHandle PromiseBase::Start(std::coroutine_handle<> frame) {
  state_->frame_ = frame;
  return TaskHandle(state_);
}

void PromiseBase::SetResult(Box result) { state_->result_ = std::move(result); }

TaskState& PromiseBase::State() const { return *state_; }

}  // namespace lorvane::inline engine::erased
