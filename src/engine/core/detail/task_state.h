// What a task is behind its handle: a coroutine, a plain wait, or a combination of other tasks.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/detail/listener_list.h"
#include "engine/core/detail/task_base.h"

namespace lorvane::inline engine::erased {

// Tasks form a tree of ownership: a task owns the one it awaits and those it keeps in the background.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  // A task with no coroutine. `start` hooks it to whatever settles it, unless the token is already cancelled.
  static TaskHandle Wait(const CancellationToken& token, const Callback<void(TaskState&)>& start);

  // Hooks end when the task is settled or abandoned, so their callbacks may hold it by reference.
  void Hold(Subscription hook) { hooks_.Add(std::move(hook)); }
  void CancelWith(const CancellationToken& token);
  void Succeed(Box result = {}) { Settle(std::move(result), nullptr); }
  void Fail(std::exception_ptr error) { Settle({}, std::move(error)); }

  bool IsDone() const { return done_; }
  const Box& Result() const { return result_; }
  const std::exception_ptr& Error() const { return error_; }
  // The error, which is now the caller's to report.
  std::exception_ptr ClaimError();
  // Calls back when the task is done; at once if it already is.
  Subscription OnDone(Action action);

  // Owns a task that nobody awaits until it is done, and then the tasks that it had in the background.
  void KeepInBackground(TaskHandle task);
  void TakeBackgroundOf(TaskState& other);
  std::size_t BackgroundCount() const { return background_.size(); }

  // Stops the task and all it owns for good. They are destroyed as soon as none of them is running.
  void Abandon();

 private:
  friend class AwaiterBase;
  friend class PromiseBase;

  struct BackgroundTask {
    TaskHandle Task;
    Subscription OnDone;
  };

  void Settle(Box result, std::exception_ptr error);
  void Resume();
  void DropIdleWaits();
  void RetireBackgroundTask(const TaskState& task);
  void MarkAbandoned();
  TaskState* FindRunning();
  void DestroyUnlessRunning();

  std::coroutine_handle<> frame_;
  Box result_;
  std::exception_ptr error_;
  CompositeDisposable hooks_;
  ListenerList<> waiters_;
  TaskState* awaitedChild_ = nullptr;
  std::vector<BackgroundTask> background_;
  std::vector<std::shared_ptr<TaskState>> destroyWhenSuspended_;
  bool done_ = false;
  bool running_ = false;
  bool abandoned_ = false;
  bool errorClaimed_ = false;
};

}  // namespace lorvane::inline engine::erased
