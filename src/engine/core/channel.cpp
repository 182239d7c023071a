#include "engine/core/channel.h"

#include <deque>

#include "engine/core/detail/listener_list.h"
#include "engine/core/detail/task_state.h"

namespace lorvane::inline engine::erased {

struct Queue::State {
  // A wait that `settle` ends as soon as there is an item or the channel is completed.
  TaskHandle WhenReadable(const CancellationToken& token, const Callback<void(TaskState&)>& settle) {
    return TaskState::Wait(token, [&](TaskState& wait) {
      if (IsReadable()) return settle(wait);
      wait.Hold(Changed.Add([this, settle, &wait] {
        if (IsReadable()) settle(wait);
      }));
    });
  }

  bool IsReadable() const { return Completed || !Items.empty(); }

  std::deque<Box> Items;
  ListenerList<> Changed;
  bool Completed = false;
};

Queue::Queue() : state_(std::make_shared<State>()) {}

bool Queue::TryWrite(Box item) const {
  if (state_->Completed) return false;
  state_->Items.push_back(std::move(item));
  state_->Changed.Notify();
  return true;
}

void Queue::Complete() const {
  state_->Completed = true;
  state_->Changed.Notify();
}

Box Queue::TryRead() const {
  if (state_->Items.empty()) return {};
  Box item = std::move(state_->Items.front());
  state_->Items.pop_front();
  return item;
}

std::size_t Queue::Count() const { return state_->Items.size(); }

TaskHandle Queue::Read(const CancellationToken& token) const {
  return state_->WhenReadable(token, [queue = *this](TaskState& wait) {
    if (queue.Count() == 0) return wait.Fail(std::make_exception_ptr(ChannelClosed()));
    wait.Succeed(queue.TryRead());
  });
}

Task<bool> Queue::WaitToRead(const CancellationToken& token) const {
  return Task<bool>(state_->WhenReadable(
      token, [queue = *this](TaskState& wait) { wait.Succeed(Box::Of(queue.Count() > 0)); }));
}

}  // namespace lorvane::inline engine::erased
