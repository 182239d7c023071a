// The owner of tasks that are started and not awaited.
#pragma once

#include <cstddef>
#include <exception>

#include "engine/core/callback.h"
#include "engine/core/cancellation.h"
#include "engine/core/detail/task_base.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine {

class TaskScope {
 public:
  TaskScope();
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;
  // The owner is half gone by now, so its tasks are destroyed before the token is cancelled.
  ~TaskScope();

  // Lets the task run on. An error is logged, or given to `onError`; a cancellation is silent.
  void Forget(erased::TaskHandle task);
  void Forget(erased::TaskHandle task, Callback<void(std::exception_ptr)> onError);

  // Cancelled by Cancel, by End and by the scope's destruction.
  CancellationToken Token() const { return lifetime_.Token(); }
  void Cancel() const { lifetime_.Cancel(); }
  // Cancels the token, then destroys the tasks that are still waiting, and any that is added later.
  void End();
  // Makes this scope end when the other does.
  void EndWith(TaskScope& outer);
  bool HasEnded() const { return !tasks_.State(); }
  // How many of its tasks are still going.
  std::size_t Count() const;

 private:
  CancellationSource lifetime_;
  erased::TaskHandle tasks_;
  CompositeDisposable innerScopes_;
  CompositeDisposable outerScopeLink_;
};

}  // namespace lorvane::inline engine
