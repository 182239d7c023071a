#include "engine/core/detail/timer_queue.h"

#include "engine/core/log.h"

namespace lorvane::inline engine::erased {
namespace {

// Thirty sixtieths of a second must make half a second, whatever the rounding.
constexpr double Tolerance = 1e-6;

}  // namespace

struct TimerQueue::Timer final : Subscription::Target {
  void OnEnd() override {
    Queue->timers_.erase(Position);
    Run = {};
  }

  TimerQueue* Queue = nullptr;
  Key Position;
  std::optional<double> Period;
  Action Run;
};

TimerQueue::~TimerQueue() {
  while (!timers_.empty()) {
    const auto timer = timers_.begin()->second;
    timer->End();
  }
}

Subscription TimerQueue::Add(double due, std::optional<double> period, Action action) {
  auto timer = std::make_shared<Timer>();
  timer->Queue = this;
  timer->Position = {due, nextOrder_++};
  timer->Period = period;
  timer->Run = std::move(action);
  timers_.emplace(timer->Position, timer);
  return Subscription(std::move(timer));
}

void TimerQueue::RunDue(double now) {
  for (auto entry = FindDue(now); entry != timers_.end(); entry = FindDue(now)) {
    const auto timer = entry->second;
    const Action action = timer->Run;
    if (timer->Period) {
      Repeat(entry, now);
    } else {
      timer->End();
    }
    log::Guard("A timer failed", action);
  }
}

std::optional<double> TimerQueue::NextDue() const {
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first.first;
}

TimerQueue::Timers::iterator TimerQueue::FindDue(double now) {
  for (auto entry = timers_.begin(); entry != timers_.end(); ++entry) {
    const auto [due, order] = entry->first;
    if (due > now + Tolerance) break;
    if (order < roundLimit_) return entry;
  }
  return timers_.end();
}

// Keeps the beat without drifting, but does not make up for beats lost in a long frame.
void TimerQueue::Repeat(Timers::iterator entry, double now) {
  auto node = timers_.extract(entry);
  Timer& timer = *node.mapped();
  const double onBeat = timer.Position.first + *timer.Period;
  timer.Position = {onBeat > now + Tolerance ? onBeat : now + *timer.Period, nextOrder_++};
  node.key() = timer.Position;
  timers_.insert(std::move(node));
}

}  // namespace lorvane::inline engine::erased
