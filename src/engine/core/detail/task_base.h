// The untyped half of Task<T>: everything that need not be compiled again for each result type.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "engine/core/detail/box.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine::erased {

class TaskState;

// Sole ownership of a task. An empty handle behaves as a task that has finished with no result.
class TaskHandle {
 public:
  TaskHandle();
  explicit TaskHandle(std::shared_ptr<TaskState> state);
  TaskHandle(TaskHandle&& other) noexcept;
  TaskHandle& operator=(TaskHandle&& other) noexcept;
  ~TaskHandle();

  static TaskHandle Succeeded(Box result);

  // Finished in any way: with a result, an error or a cancellation.
  bool IsDone() const;
  bool IsCanceled() const;
  // Finished with an error other than a cancellation.
  bool IsFaulted() const;

  const std::shared_ptr<TaskState>& State() const { return state_; }

 protected:
  void* ResultAddress(bool needed) const;

 private:
  std::shared_ptr<TaskState> state_;
};

// A task that is waited for: taken over when it is a temporary, borrowed when it has a name.
struct TaskOperand {
  TaskOperand(TaskHandle&& task);
  TaskOperand(const TaskHandle& task);
  TaskOperand(TaskOperand&& other) noexcept;
  ~TaskOperand();

  std::shared_ptr<TaskState> State;
  TaskHandle Owned;
};

class AwaiterBase {
 public:
  AwaiterBase(TaskState& waiter, TaskOperand awaited);
  AwaiterBase(const AwaiterBase&) = delete;
  ~AwaiterBase();

  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<>);

 protected:
  void* Finish(bool needsResult);

 private:
  TaskState& waiter_;
  TaskOperand awaited_;
  Subscription wakeUp_;
};

class PromiseBase {
 public:
  PromiseBase();
  PromiseBase(const PromiseBase&) = delete;
  ~PromiseBase();

  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void unhandled_exception();

 protected:
  TaskHandle Start(std::coroutine_handle<> frame);
  void SetResult(Box result);
  TaskState& State() const;

 private:
  std::shared_ptr<TaskState> state_;
};

}  // namespace lorvane::inline engine::erased
