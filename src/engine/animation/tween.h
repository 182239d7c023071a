// Animation made up on the spot: Animate(Timeline().FadeTo(panel, 1, 0.5s));
#pragma once

#include <memory>

#include "engine/animation/timeline.h"
#include "engine/core/observable.h"

namespace lorvane::inline engine {

// A tween runs on without its handle, until it ends or its owner is destroyed.
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  // Leaves the scene as it is.
  void Cancel() const;
  // One value when it has ended or been cancelled; at once if that has already happened.
  Observable<Unit> Ended() const;
  Task<> Wait(const CancellationToken& token = {}) const;

 private:
  std::weak_ptr<State> state_;
};

// Plays a timeline once, and cancels the owner's earlier tweens that move any of the same properties.
Tween Animate(const Target& owner, Timeline timeline);
// The owner is the timeline's first target.
Tween Animate(Timeline timeline);

void CancelTweens(const Target& owner);

}  // namespace lorvane::inline engine
