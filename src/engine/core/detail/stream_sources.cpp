// Where streams begin, and how they meet tasks.
#include <memory>
#include <utility>

#include "engine/core/detail/stream.h"
#include "engine/core/detail/stream_adapters.h"
#include "engine/core/detail/task_state.h"

namespace lorvane::inline engine::erased {
namespace {

template <class Output>
void SendOutcome(TaskState& task, Box (*copyResult)(const void*), const Output& out) {
  // Claiming marks the error as taken, so it is not logged when the task is dropped.
  if (task.Error()) return out.Error(task.ClaimError());
  // A task without a result sends a Unit. The local Box keeps the result alive while handlers run,
  // as the value sent is just an address and a copy function.
  const Box result = task.Result() ? task.Result() : Box::Of(Unit{});
  out.Next({result.Address(), copyResult});
  out.Complete();
}

}  // namespace

Stream Stream::Defer(Callback<Stream()> factory) {
  return Stream([factory](const Emitter& out) { factory().Attach(out); });
}

Stream Stream::Return(Value value) {
  // A Value only points at its data, so a copy is kept for subscriptions that come later.
  return Stream([kept = KeptValue(value)](const Emitter& out) {
    out.Next(kept.Get());
    out.Complete();
  });
}

Stream Stream::Empty() {
  return Stream([](const Emitter& out) { out.Complete(); });
}

Stream Stream::Throw(std::exception_ptr error) {
  return Stream([error](const Emitter& out) { out.Error(error); });
}

Stream Stream::FromTask(Callback<TaskHandle(CancellationToken)> start, Box (*copyResult)(const void*)) {
  return Stream([start, copyResult](const Emitter& out) {
    const CancellationSource cancellation;
    TaskHandle task = start(cancellation.Token());
    // `task` has a name, so it is only borrowed here. An empty handle gets a finished state and
    // sends its outcome at once.
    const auto state = TaskOperand(task).State;
    out.Own(state->OnDone([state, copyResult, out] { SendOutcome(*state, copyResult, out); }));
    // Holds the handle, so the task is not abandoned while the subscription lasts. Leaving early
    // cancels it; a finished task is left as it is.
    out.Own(Subscription([cancellation, task = std::move(task)] {
      if (!task.IsDone()) cancellation.Cancel();
    }));
  });
}

Stream Outcome(TaskHandle task, TaskScope& scope, Box (*copyResult)(const void*)) {
  // Replays one value, so subscribers that come after the task has finished still get its outcome.
  const Broadcast outcome(1);
  const auto state = TaskOperand(task).State;
  const auto listening = std::make_shared<Subscription>(
      state->OnDone([state, copyResult, outcome] { SendOutcome(*state, copyResult, outcome); }));
  scope.Forget(std::move(task));
  // Once the stream is dropped nobody can hear of an error, and the scope logs it.
  return Stream([outcome, listening](const Emitter& out) { outcome.AsStream().Attach(out); });
}

TaskHandle Stream::FirstAsync(const CancellationToken& token) const {
  return TaskState::Wait(token, [this](TaskState& wait) {
    // `this` is used only while Wait runs the lambda, before FirstAsync returns. No completion
    // handler is needed, because First completes only after a value and otherwise fails.
    wait.Hold(First().Subscribe([&wait](Value value) { wait.Succeed(value.Copy(value.Address)); },
                                [&wait](std::exception_ptr error) { wait.Fail(std::move(error)); }, {}));
  });
}

}  // namespace lorvane::inline engine::erased
