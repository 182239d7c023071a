// Actions ordered by when they are due, on a scale of seconds or of frames.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine::erased {

class TimerQueue {
 public:
  TimerQueue() = default;
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;
  ~TimerQueue();

  Subscription Add(double due, std::optional<double> period, Action action);
  // Lets the timers added so far run. Later ones wait for the next round, so that a timer which sets
  // another cannot hold up the frame.
  void OpenRound() { roundLimit_ = nextOrder_; }
  void RunDue(double now);
  std::optional<double> NextDue() const;

 private:
  struct Timer;
  using Key = std::pair<double, std::uint64_t>;  // When due, then the order of adding.
  using Timers = std::map<Key, std::shared_ptr<Timer>>;

  Timers::iterator FindDue(double now);
  void Repeat(Timers::iterator entry, double now);

  Timers timers_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t roundLimit_ = 0;
};

}  // namespace lorvane::inline engine::erased
