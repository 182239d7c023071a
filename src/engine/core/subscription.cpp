/*
 * Ends things once through movable handles. Disposing, replacing or destroying a Subscription
 * calls End on its Target, which runs OnEnd the first time only; CompositeDisposable gathers such
 * handles and ends them together. State is changed before a callback runs, so a callback that
 * comes back to the same object finds it up to date.
 */
#include "engine/core/subscription.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace lorvane::inline engine {
namespace {

class ActionTarget final : public Subscription::Target {
 public:
  explicit ActionTarget(Action action) : action_(std::move(action)) {}

 private:
  void OnEnd() override { log::Guard("Ending a subscription", std::exchange(action_, {})); }

  Action action_;
};

}  // namespace

void Subscription::Target::End() {
  if (!std::exchange(ended_, true)) OnEnd();
}

Subscription::Subscription() = default;
Subscription::Subscription(Action onDispose)
    : target_(std::make_shared<ActionTarget>(std::move(onDispose))) {}
Subscription::Subscription(std::shared_ptr<Target> target) : target_(std::move(target)) {}
Subscription::Subscription(Subscription&& other) noexcept = default;
Subscription::~Subscription() { Dispose(); }

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  // The new target is in place before `replaced` ends the old one on return. Assigning a handle to
  // itself leaves it as it was.
  const Subscription replaced(std::exchange(target_, std::exchange(other.target_, nullptr)));
  return *this;
}

void Subscription::Dispose() {
  // The local pointer keeps the target alive through End, even if the action destroys this handle.
  if (const auto target = std::exchange(target_, nullptr)) target->End();
}

bool Subscription::IsDisposed() const { return !target_ || target_->HasEnded(); }

void Subscription::AddTo(CompositeDisposable& owner) && { owner.Add(std::move(*this)); }

CompositeDisposable::CompositeDisposable() = default;
CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept = default;
CompositeDisposable::~CompositeDisposable() { Dispose(); }

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
  disposed_ = other.disposed_;
  const auto replaced = std::exchange(subscriptions_, std::exchange(other.subscriptions_, {}));
  return *this;
}

void CompositeDisposable::Add(Subscription subscription) {
  if (disposed_ || subscription.IsDisposed()) return subscription.Dispose();
  // Sweeps only a full list. With 8 slots and 3 still going, the capacity stays 8, and this and
  // four more adds fit before the next sweep; with 8 going it grows to 16.
  if (subscriptions_.size() == subscriptions_.capacity()) {
    std::erase_if(subscriptions_, [](const Subscription& held) { return held.IsDisposed(); });
    subscriptions_.reserve(2 * subscriptions_.size());  // Keeps the sweeps rare.
  }
  subscriptions_.push_back(std::move(subscription));
}

void CompositeDisposable::Clear() {
  // Moves the list out first, so a callback that adds to this object does not disturb the loop.
  for (Subscription& subscription : std::exchange(subscriptions_, {})) subscription.Dispose();
}

void CompositeDisposable::Dispose() {
  // Set first, so that whatever a callback adds during Clear is ended at once.
  disposed_ = true;
  Clear();
}

std::size_t CompositeDisposable::Count() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(subscriptions_, [](const Subscription& held) { return !held.IsDisposed(); }));
}

}  // namespace lorvane::inline engine
