/*
 * Keeps tasks that nobody awaits in a shared state, whose presence also marks the scope as not yet
 * ended. Ending cancels the token, then ends the linked inner scopes, then lets go of the state.
 */
#include "engine/core/task_scope.h"

#include <memory>
#include <utility>

#include "engine/core/detail/task_state.h"
#include "engine/core/task.h"

namespace lorvane::inline engine {
namespace {

// Held by both scopes, so that neither remembers the other once it is gone.
class ScopeLink final : public Subscription::Target {
 public:
  explicit ScopeLink(TaskScope& inner) : inner_(inner) {}

 private:
  void OnEnd() override { inner_.End(); }

  TaskScope& inner_;
};

Task<> ReportingErrors(Task<> task, Callback<void(std::exception_ptr)> onError) {
  try {
    co_await std::move(task);
  } catch (const OperationCanceled&) {
  } catch (...) {
    onError(std::current_exception());
  }
}

}  // namespace

TaskScope::TaskScope() : tasks_(std::make_shared<erased::TaskState>()) {}

TaskScope::~TaskScope() {
  // With the state already gone, End() here only cancels the token and ends the inner scopes.
  tasks_ = {};
  End();
}

void TaskScope::Forget(erased::TaskHandle task) {
  if (!HasEnded()) tasks_.State()->KeepInBackground(std::move(task));
}

void TaskScope::Forget(erased::TaskHandle task, Callback<void(std::exception_ptr)> onError) {
  // The wrapper catches what the task throws, so the other overload sees a task that ends
  // normally.
  Forget(ReportingErrors(Task<>(std::move(task)), std::move(onError)));
}

void TaskScope::End() {
  Cancel();
  innerScopes_.Dispose();
  tasks_ = {};
}

void TaskScope::EndWith(TaskScope& outer) {
  const auto link = std::make_shared<ScopeLink>(*this);
  outerScopeLink_.Add(Subscription(link));
  outer.innerScopes_.Add(Subscription(link));
}

std::size_t TaskScope::Count() const { return HasEnded() ? 0 : tasks_.State()->BackgroundCount(); }

}  // namespace lorvane::inline engine
