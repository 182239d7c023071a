// The re-entrant list of callbacks behind subjects, tokens, tasks and the phases of a frame.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine::erased {

// Listeners are called in order, and may add, remove, notify again or destroy the list. One added during a
// notification misses it; one removed is not called; one that throws is logged. Notifying never allocates.
template <class... Args>
class ListenerList {
 public:
  Subscription Add(Callback<void(Args...)> listener) {
    if (!state_) state_ = std::make_shared<State>();
    state_->Sweep();
    state_->Slots.push_back(std::make_shared<Slot>(std::move(listener), state_));
    ++state_->Live;
    return Subscription(state_->Slots.back());
  }

  void Notify(Args... args) const {
    const auto state = state_;
    if (!state) return;
    ++state->Notifying;
    for (std::size_t i = 0, count = state->Slots.size(); i < count; ++i) {
      try {
        state->Slots[i]->Listener(args...);
      } catch (...) {
        log::Exception(std::current_exception(), "A listener failed");
      }
    }
    --state->Notifying;
    state->Sweep();
  }

  bool IsEmpty() const { return !state_ || state_->Live == 0; }

 private:
  struct State;

  struct Slot final : Subscription::Target {
    Slot(Callback<void(Args...)> listener, std::weak_ptr<State> owner)
        : Listener(std::move(listener)), Owner(std::move(owner)) {}

    void OnEnd() override {
      if (const auto owner = Owner.lock()) --owner->Live;
      Listener = {};
    }

    Callback<void(Args...)> Listener;
    std::weak_ptr<State> Owner;
  };

  struct State {
    void Sweep() {
      if (Notifying > 0 || Slots.size() <= 2 * Live) return;
      std::erase_if(Slots, [](const auto& slot) { return slot->HasEnded(); });
    }

    std::vector<std::shared_ptr<Slot>> Slots;
    std::size_t Live = 0;
    int Notifying = 0;
  };

  std::shared_ptr<State> state_;
};

}  // namespace lorvane::inline engine::erased
