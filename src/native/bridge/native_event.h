// One kind of news from the native library, which may come on any thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/observable.h"

namespace lorvane::native {

// A handle: copies are the same event. Everything but OnMainThread is safe on any thread.
template <class T>
class NativeEvent {
 public:
  using Handler = std::function<void(const T&)>;

  // The handler runs on the thread that raises.
  Subscription Subscribe(Handler handler) const {
    auto entry = std::make_shared<const Handler>(std::move(handler));
    const std::scoped_lock lock(state_->Mutex);
    state_->Handlers.push_back(entry);
    return Subscription([state = state_, entry] {
      const std::scoped_lock lock(state->Mutex);
      std::erase(state->Handlers, entry);
    });
  }

  void Raise(const T& value = {}) const {
    for (const auto& handler : Snapshot()) (*handler)(value);
  }

  // The same values, in the same order, as an ordinary stream.
  Observable<T> OnMainThread() const {
    return Observable<T>::Create([event = *this](Observer<T> observer) {
      // Streams take no locks, so the other thread gets only a weak handle, which it never follows.
      auto out = std::make_shared<Observer<T>>(std::move(observer));
      Subscription listening =
          event.Subscribe([main = FrameLoop::Current().Main(), weak = std::weak_ptr(out)](const T& value) {
            main.Run([weak, value] {
              if (const auto alive = weak.lock()) alive->OnNext(value);
            });
          });
      return Subscription([out, listening = std::move(listening)]() mutable { listening.Dispose(); });
    });
  }

 private:
  struct State {
    std::mutex Mutex;
    std::vector<std::shared_ptr<const Handler>> Handlers;
  };

  auto Snapshot() const {
    const std::scoped_lock lock(state_->Mutex);
    return state_->Handlers;
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace lorvane::native
