/*
 * Builds the waits and combinations that coroutines await. A plain wait makes a TaskState,
 * registers a callback with the frame loop or a token, and gives the resulting subscription to
 * that state, which the callback settles. Races, joins and cancellable waits go through Combine,
 * which listens to the operands' states and settles one new state from them.
 */
#include "engine/core/task.h"

#include <memory>
#include <stdexcept>

#include "engine/core/detail/task_state.h"

namespace lorvane::inline engine {
namespace {

using erased::TaskState;

// A wait that ends when the action given to `schedule` is called.
Task<> WaitFor(const CancellationToken& token, const Callback<Subscription(FrameLoop&, Action)>& schedule) {
  return Task<>(TaskState::Wait(token, [&schedule](TaskState& wait) {
    wait.Hold(schedule(FrameLoop::Current(), [&wait] { wait.Succeed(); }));
  }));
}

// A task that `onSuccess` settles as its operands succeed, and that fails with the first of them to fail.
erased::TaskHandle Combine(std::span<erased::TaskOperand> operands,
                           const Callback<void(TaskState&, int)>& onSuccess) {
  erased::TaskHandle task(std::make_shared<TaskState>());
  TaskState& combined = *task.State();
  // The combination owns every operand before any can settle it, and hears of an end before it lets go.
  std::vector<int> alreadyDone;
  // Once the combination is settled, later ends are ignored and their errors stay unclaimed. It
  // holds its own copy of onSuccess, as operands can end after Combine has returned.
  const auto report = [&combined, onSuccess](TaskState& operand, int index) {
    if (combined.IsDone()) return;
    if (operand.Error()) return combined.Fail(operand.ClaimError());
    onSuccess(combined, index);
  };
  for (int index = 0; erased::TaskOperand & operand : operands) {
    // Operands already done are only noted here and reported after the loop, since settling now
    // would come before later operands are taken over. They are reported in index order: if 0 is
    // running and 1 and 2 are done, a race gives 1.
    if (operand.State->IsDone()) {
      alreadyDone.push_back(index);
      combined.TakeBackgroundOf(*operand.State);
    } else {
      combined.Hold(operand.State->OnDone([report, state = operand.State, index] { report(*state, index); }));
      combined.KeepInBackground(std::move(operand.Owned));
    }
    ++index;
  }
  for (const int index : alreadyDone) report(*operands[static_cast<std::size_t>(index)].State, index);
  return task;
}

Task<> Watch(erased::TaskOperand task) {
  // Drops the operand's result but passes on its error, so a task of any type can be awaited as a
  // Task<>.
  return Task<>(Combine({&task, 1}, [](TaskState& watcher, int) { watcher.Succeed(); }));
}

}  // namespace

Task<> erased::Promise<void>::get_return_object() {
  return Task<>(Start(std::coroutine_handle<Promise>::from_promise(*this)));
}

Task<> Delay(Seconds delay, const CancellationToken& token) {
  return WaitFor(token, [delay](FrameLoop& loop, Action done) { return loop.After(delay, std::move(done)); });
}

Task<> DelayUnscaled(Seconds delay, const CancellationToken& token) {
  return WaitFor(token, [delay](FrameLoop& loop, Action done) {
    return loop.After(delay, std::move(done), TimeKind::Unscaled);
  });
}

Task<> DelayFrames(int frames, const CancellationToken& token) {
  return WaitFor(
      token, [frames](FrameLoop& loop, Action done) { return loop.AfterFrames(frames, std::move(done)); });
}

Task<> NextFrame(const CancellationToken& token) { return DelayFrames(1, token); }

Task<> NextPhase(FramePhase phase, const CancellationToken& token) {
  return WaitFor(token,
                 [phase](FrameLoop& loop, Action done) { return loop.AtNext(phase, std::move(done)); });
}

Task<> WaitUntil(Callback<bool()> condition, const CancellationToken& token) {
  return Task<>(TaskState::Wait(token, [&condition](TaskState& wait) {
    wait.Hold(FrameLoop::Current().OnEveryFrame(FramePhase::Update, [&wait, condition] {
      const auto alive = wait.shared_from_this();  // The condition may destroy the wait.
      // An exception from the condition becomes the wait's error instead of escaping into the
      // frame loop.
      try {
        if (condition()) wait.Succeed();
      } catch (...) {
        wait.Fail(std::current_exception());
      }
    }));
  }));
}

Task<> WaitWhile(Callback<bool()> condition, const CancellationToken& token) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); }, token);
}

Task<> WaitUntilCanceled(const CancellationToken& token) {
  // The wait gets an empty token: with the real one, cancelling would make it throw
  // OperationCanceled instead of ending normally.
  return Task<>(TaskState::Wait(
      {}, [&token](TaskState& wait) { wait.Hold(token.Register([&wait] { wait.Succeed(); })); }));
}

Task<bool> SuppressCancellation(erased::TaskOperand task) {
  try {
    // Errors other than a cancellation are not caught here and reach whoever awaits this task.
    co_await Watch(std::move(task));
    co_return false;
  } catch (const OperationCanceled&) {
    co_return true;
  }
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  auto operands = erased::TakeOperands(tasks);
  return Task<>(erased::WhenAll(operands));
}

Task<int> erased::WhenAny(std::span<TaskOperand> tasks) {
  // With no operands, nothing could ever settle the race.
  if (tasks.empty()) throw std::invalid_argument("A race needs at least one task");
  return Task<int>(Combine(tasks, [](TaskState& race, int index) { race.Succeed(Box::Of(index)); }));
}

Task<std::vector<erased::Box>> erased::WhenAll(std::span<TaskOperand> tasks) {
  // Combine settles only through an operand's end, so an empty list is answered here.
  if (tasks.empty()) return CompletedTask(std::vector<Box>());
  std::vector<std::shared_ptr<TaskState>> states;
  for (const TaskOperand& task : tasks) states.push_back(task.State);
  // Counts down on each success: three tasks take `left` from 3 to 0, and the last to end collects
  // the results in operand order. Combine copies this callback into its handlers, so the copies
  // must share one count.
  return Task<std::vector<Box>>(Combine(tasks, [states, left = tasks.size()](TaskState& all, int) mutable {
    if (--left > 0) return;
    std::vector<Box> results;
    for (const auto& state : states) results.push_back(state->Result());
    all.Succeed(Box::Of(std::move(results)));
  }));
}

erased::TaskHandle erased::WithCancellation(TaskOperand task, const CancellationToken& token) {
  TaskHandle wait =
      Combine({&task, 1}, [inner = task.State](TaskState& outer, int) { outer.Succeed(inner->Result()); });
  // The token goes to the outer state alone; the inner one is not told of the cancellation.
  wait.State()->CancelWith(token);
  return wait;
}

}  // namespace lorvane::inline engine
