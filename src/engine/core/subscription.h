// Ownership of anything that goes on until it is ended: a stream subscription, a timer, a listener.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace lorvane::inline engine {

class CompositeDisposable;

// Ends what it stands for when it is disposed, assigned over or destroyed.
class [[nodiscard("a subscription ends with its handle: keep it, or AddTo an owner")]] Subscription {
 public:
  // What a subscription ends. It may also end by itself.
  class Target {
   public:
    virtual ~Target() = default;
    void End();
    bool HasEnded() const { return ended_; }

   private:
    virtual void OnEnd() = 0;
    bool ended_ = false;
  };

  Subscription();
  explicit Subscription(Action onDispose);
  explicit Subscription(std::shared_ptr<Target> target);
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  void Dispose();
  // Also true of an empty handle and of something that has run its course.
  bool IsDisposed() const;
  void AddTo(CompositeDisposable& owner) &&;

 private:
  std::shared_ptr<Target> target_;
};

// Subscriptions that end together, in the order they were added. Finished ones do not pile up.
class CompositeDisposable {
 public:
  CompositeDisposable();
  CompositeDisposable(CompositeDisposable&& other) noexcept;
  CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
  ~CompositeDisposable();

  void Add(Subscription subscription);
  // Ends what it holds and stays usable.
  void Clear();
  // Ends what it holds, and from now on whatever is added.
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  // How many of its subscriptions are still going.
  std::size_t Count() const;

 private:
  std::vector<Subscription> subscriptions_;
  bool disposed_ = false;
};

}  // namespace lorvane::inline engine
