// Coroutines on the frame loop and the waits they are made of. See docs/tasks-and-streams.md.
#pragma once

#include <coroutine>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/cancellation.h"
#include "engine/core/detail/task_base.h"
#include "engine/core/frame_loop.h"
#include "engine/core/seconds.h"
#include "engine/core/task_scope.h"

namespace lorvane::inline engine {

namespace erased {
template <class T>
class Promise;
}

// A task starts when it is called and runs up to its first wait; whoever awaits it resumes the moment it
// ends. The handle owns it: destroying or assigning over the handle stops it where it waits (at its next
// wait, if it is running) and destroys its locals. An error that nobody has seen by then is logged.
// IsDone, IsCanceled and IsFaulted tell how it stands; a default-made Task<> is done.
template <class T = void>
class [[nodiscard("a task stops with its handle: await it, keep it, or Forget it in a scope")]] Task
    : public erased::TaskHandle {
 public:
  using promise_type = erased::Promise<T>;
  using ResultType = T;

  Task() = default;
  explicit Task(erased::TaskHandle untyped) : TaskHandle(std::move(untyped)) {}

  // The result of a finished task. Throws what the task threw.
  std::add_lvalue_reference_t<T> Result() const {
    [[maybe_unused]] void* result = ResultAddress(!std::is_void_v<T>);
    if constexpr (!std::is_void_v<T>) return *static_cast<T*>(result);
  }
};

inline Task<> CompletedTask() { return {}; }

template <class T>
Task<T> CompletedTask(T result) {
  return Task<T>(erased::TaskHandle::Succeeded(erased::Box::Of(std::move(result))));
}

// Each wait throws OperationCanceled as soon as its token is cancelled.

Task<> Delay(Seconds delay, const CancellationToken& token = {});
Task<> DelayUnscaled(Seconds delay, const CancellationToken& token = {});
Task<> DelayFrames(int frames, const CancellationToken& token = {});
Task<> NextFrame(const CancellationToken& token = {});
// Until the phase next runs: in this frame if it is still to come.
Task<> NextPhase(FramePhase phase, const CancellationToken& token = {});
// The condition is tested in every Update, first in the next one.
Task<> WaitUntil(Callback<bool()> condition, const CancellationToken& token = {});
Task<> WaitWhile(Callback<bool()> condition, const CancellationToken& token = {});
// Ends normally when the token is cancelled.
Task<> WaitUntilCanceled(const CancellationToken& token);
// True if the task was cancelled, where awaiting it would have thrown.
Task<bool> SuppressCancellation(erased::TaskOperand task);

namespace erased {

Task<int> WhenAny(std::span<TaskOperand> tasks);
Task<std::vector<Box>> WhenAll(std::span<TaskOperand> tasks);
TaskHandle WithCancellation(TaskOperand task, const CancellationToken& token);

template <class T>
concept AnyTask = std::is_base_of_v<TaskHandle, std::remove_cvref_t<T>>;

template <class T>
std::vector<TaskOperand> TakeOperands(std::vector<Task<T>>& tasks) {
  std::vector<TaskOperand> operands;
  for (Task<T>& task : tasks) operands.emplace_back(std::move(task));
  return operands;
}

}  // namespace erased

// The index of the first task to end; throws if that one threw. A task passed by name stays the caller's,
// who can read its Result. Of the others, losing coroutines run on until they end or their scope does, and
// losing plain waits (delays, first values) are dropped.
template <erased::AnyTask... Tasks>
Task<int> WhenAny(Tasks&&... tasks) {
  erased::TaskOperand operands[] = {std::forward<Tasks>(tasks)...};
  return erased::WhenAny(operands);
}

template <class T>
Task<int> WhenAny(std::vector<Task<T>> tasks) {
  auto operands = erased::TakeOperands(tasks);
  return erased::WhenAny(operands);
}

// Ends when all have, or with the first error; the rest are then treated as the losers of a race.
template <erased::AnyTask... Tasks>
Task<> WhenAll(Tasks&&... tasks) {
  erased::TaskOperand operands[] = {std::forward<Tasks>(tasks)...};
  return Task<>(erased::WhenAll(operands));
}

Task<> WhenAll(std::vector<Task<>> tasks);

// The results, in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  auto operands = erased::TakeOperands(tasks);
  std::vector<T> results;
  for (const erased::Box& result : co_await erased::WhenAll(operands)) {
    results.push_back(std::move(result.As<T>()));
  }
  co_return results;
}

// Stops waiting for the task when the token is cancelled. The task itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, const CancellationToken& token) {
  return Task<T>(erased::WithCancellation(std::move(task), token));
}

namespace erased {

template <class T, bool TakesResult>
class Awaiter : public AwaiterBase {
 public:
  using AwaiterBase::AwaiterBase;

  T await_resume() {
    [[maybe_unused]] void* result = Finish(!std::is_void_v<T>);
    if constexpr (std::is_void_v<T>) {
      return;
    } else if constexpr (TakesResult) {
      return std::move(*static_cast<T*>(result));
    } else {
      return *static_cast<const T*>(result);
    }
  }
};

// Only tasks can be awaited, so that every resumption passes through the task's state.
class AwaitingPromise : public PromiseBase {
 public:
  template <class T>
  Awaiter<T, true> await_transform(Task<T>&& task) {
    return {State(), std::move(task)};
  }

  template <class T>
  Awaiter<T, false> await_transform(const Task<T>& task) {
    return {State(), task};
  }
};

template <class T>
class Promise : public AwaitingPromise {
 public:
  Task<T> get_return_object() { return Task<T>(Start(std::coroutine_handle<Promise>::from_promise(*this))); }
  void return_value(T result) { SetResult(Box::Of(std::move(result))); }
};

template <>
class Promise<void> : public AwaitingPromise {
 public:
  Task<> get_return_object();
  void return_void() {}
};

}  // namespace erased
}  // namespace lorvane::inline engine
