#include "engine/core/frame_loop.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/detail/listener_list.h"
#include "engine/core/detail/timer_queue.h"

namespace lorvane::inline engine {
namespace {

constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

// The scope begun last, each holding the one before it.
thread_local FrameLoop::Scope* innermostScope = nullptr;

}  // namespace

struct FrameLoop::Schedule {
  struct Phase {
    erased::ListenerList<> EveryFrame;
    erased::TimerQueue Waiting;  // Due by frame number.
  };

  Phase& Of(FramePhase phase) { return Phases[static_cast<std::size_t>(phase)]; }
  erased::TimerQueue& Of(TimeKind kind) { return kind == TimeKind::Scaled ? Scaled : Unscaled; }

  std::array<Phase, PhaseCount> Phases;
  erased::TimerQueue Scaled;
  erased::TimerQueue Unscaled;
};

FrameLoop::Scope::Scope(FrameLoop& loop) : loop_(loop), outer_(std::exchange(innermostScope, this)) {}

FrameLoop::Scope::~Scope() {
  Scope** link = &innermostScope;
  while (*link && *link != this) link = &(*link)->outer_;
  if (*link) *link = outer_;
}

FrameLoop::FrameLoop() : schedule_(std::make_unique<Schedule>()) {}
FrameLoop::~FrameLoop() { mainThread_.Close(); }

FrameLoop& FrameLoop::Current() {
  if (!innermostScope) throw std::logic_error("No frame loop is current on this thread");
  return innermostScope->loop_;
}

void FrameLoop::Tick(Seconds elapsed) {
  const Scope current(*this);
  ++frameCount_;
  unscaledDeltaTime_ = elapsed;
  deltaTime_ = elapsed * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;

  schedule_->Scaled.OpenRound();
  schedule_->Unscaled.OpenRound();
  mainThread_.RunPosted();
  for (Schedule::Phase& phase : schedule_->Phases) {
    phase.Waiting.OpenRound();
    phase.EveryFrame.Notify();
    phase.Waiting.RunDue(static_cast<double>(frameCount_));
    if (&phase == &schedule_->Of(FramePhase::Update)) {
      schedule_->Scaled.RunDue(time_.count());
      schedule_->Unscaled.RunDue(unscaledTime_.count());
    }
  }
}

void FrameLoop::SetTimeScale(double scale) { timeScale_ = std::max(scale, 0.0); }

Subscription FrameLoop::OnEveryFrame(FramePhase phase, Action action) {
  return schedule_->Of(phase).EveryFrame.Add(std::move(action));
}

Subscription FrameLoop::AtNext(FramePhase phase, Action action) {
  return AfterFrames(0, std::move(action), phase);
}

Subscription FrameLoop::AfterFrames(int frames, Action action, FramePhase phase) {
  return schedule_->Of(phase).Waiting.Add(static_cast<double>(frameCount_ + frames), {}, std::move(action));
}

Subscription FrameLoop::EveryFrames(int frames, Action action, FramePhase phase) {
  return schedule_->Of(phase).Waiting.Add(static_cast<double>(frameCount_ + frames), frames,
                                          std::move(action));
}

Subscription FrameLoop::After(Seconds delay, Action action, TimeKind kind) {
  return schedule_->Of(kind).Add((Time(kind) + delay).count(), {}, std::move(action));
}

Subscription FrameLoop::Every(Seconds first, Seconds period, Action action, TimeKind kind) {
  return schedule_->Of(kind).Add((Time(kind) + first).count(), period.count(), std::move(action));
}

void FrameLoop::Post(Action work) const { mainThread_.Post(std::move(work)); }

std::optional<Seconds> FrameLoop::TimeUntilNextDue() const {
  const auto awaitsFrame = [](const Schedule::Phase& phase) { return phase.Waiting.NextDue().has_value(); };
  if (mainThread_.HasWork() || std::ranges::any_of(schedule_->Phases, awaitsFrame)) return Seconds::zero();

  std::optional<Seconds> soonest;
  const auto consider = [&](TimeKind kind, double speed) {
    const auto due = schedule_->Of(kind).NextDue();
    if (!due || speed <= 0) return;
    const Seconds wait = std::max((Seconds(*due) - Time(kind)) / speed, Seconds::zero());
    soonest = std::min(wait, soonest.value_or(wait));
  };
  consider(TimeKind::Scaled, timeScale_);
  consider(TimeKind::Unscaled, 1);
  return soonest;
}

void FrameLoop::SetWakeUp(Action wakeUp) { mainThread_.SetWakeUp(std::move(wakeUp)); }

}  // namespace lorvane::inline engine
