/*
 * Plays one timeline on an owner, frame by frame. Playback is a handle to a State; Run and
 * RunBackwards subscribe a tick to the frame loop, which leads through Advance or Retreat to
 * Apply, where steps write their values. Cues are raised on the way forwards alone, by PlayTo.
 * Signals and clips may destroy or replace the Playback in the middle of this, so calls hold the
 * State by a shared pointer, and loops check stopped_ before going on.
 */
#include "engine/animation/playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace lorvane::inline engine {
namespace {

// Lies before time 0 so that a step of no length at 0 still ends after it and gets its frame.
constexpr Seconds BeforeStart = -1s;
// Frame times that add up to a duration may fall short of it by a rounding error.
constexpr Seconds Tolerance = 1us;

}  // namespace

class Playback::State : public std::enable_shared_from_this<State> {
 public:
  State(std::shared_ptr<const Timeline> timeline, SceneObject& owner, const std::vector<Target>& bindings)
      : timeline_(std::move(timeline)),
        owner_(owner),
        targets_(timeline_->outputs_),
        origins_(Steps().size()) {
    // With three outputs and one binding, the first output is replaced and the others stay;
    // surplus bindings are ignored.
    std::copy_n(bindings.begin(), std::min(bindings.size(), targets_.size()), targets_.begin());
  }

  Seconds Time() const { return time_; }
  bool IsRunning() const { return !ticker_.IsDisposed(); }
  void Pause() { ticker_.Dispose(); }

  void Show(Seconds time) {
    if (!std::exchange(begun_, true)) NotifyClips(&TimelineClip::OnTimelineStart);
    time_ = std::clamp<Seconds>(time, 0s, timeline_->Duration());
    // A cue exactly at the shown time is still raised by the next move forwards, while earlier
    // ones are passed over in silence.
    signalled_ = time_ - Tolerance;
    // Waiting values go first, so that steps already begun can write over them. Apply then goes
    // through the timeline from its start, which makes the frame right after a jump in either
    // direction.
    ShowFirstValues();
    Apply(BeforeStart, time_, false);
  }

  void Run(WrapMode wrapMode, Action onEnd, TimeKind timeKind) {
    wrapMode_ = wrapMode;
    onEnd_ = std::move(onEnd);
    StartTicking(&State::Advance, timeKind);
  }

  void RunBackwards() { StartTicking(&State::Retreat, TimeKind::Scaled); }

  void Stop() {
    // Set first, so that loops further up the call stack end once the current step or cue returns.
    stopped_ = true;
    Pause();
    if (begun_) NotifyClips(&TimelineClip::OnTimelineStop);
  }

 private:
  using Step = Timeline::Step;
  using Motion = Timeline::Motion;

  const std::vector<Step>& Steps() const { return timeline_->steps_; }
  Ref<SceneObject> TargetOf(const Step& step) const { return targets_[step.Output].Find(owner_.Lock()); }

  void StartTicking(void (State::*tick)(Seconds), TimeKind timeKind) {
    // The frame loop gets a weak reference and so does not keep the State alive. Locking it holds
    // the State until the tick is over, even if a signal drops the Playback.
    ticker_ = FrameLoop::Current().EveryFrames(1, [weak = weak_from_this(), tick, timeKind] {
      const auto self = weak.lock();
      if (!self || !self->CanMove()) return;
      const FrameLoop& loop = FrameLoop::Current();
      (*self.*tick)(timeKind == TimeKind::Scaled ? loop.DeltaTime() : loop.UnscaledDeltaTime());
    });
    // Comes after the subscription, so that a Stop caused by the first frame also ends the
    // ticking.
    if (!begun_) Show(time_);
  }

  // Apart from loops, a timeline runs on while its owner is inactive, so that it still reaches its
  // end and calls onEnd_.
  bool CanMove() const {
    const Ref<SceneObject> owner = owner_.Lock();
    return owner &&
           (wrapMode_ == WrapMode::Loop ? owner->IsActiveInHierarchy() : owner->GetStage() != nullptr);
  }

  void Advance(Seconds elapsed) {
    const Seconds duration = timeline_->Duration();
    const Seconds goal = time_ + elapsed;
    const bool reachesEnd = goal + Tolerance >= duration;
    PlayTo(reachesEnd ? duration : goal);
    // A signal or clip may have stopped the playback or shown another time, and then this end no
    // longer counts.
    if (!reachesEnd || stopped_ || time_ != duration) return;

    // A loop of no length ends like any other timeline, as the remainder below needs a divisor
    // above zero.
    if (wrapMode_ == WrapMode::Loop && duration > 0s) {
      Show(0s);
      // From 1.9s in a 2s loop, 0.3s more plays to 2s, shows 0 and plays on to 0.2s. Whole laps
      // within one long frame are skipped, signals included.
      PlayTo(Seconds(std::fmod(std::max<Seconds>(goal - duration, 0s).count(), duration.count())));
    } else {
      // Before the callback, which may then run the playback again without having it paused
      // afterwards.
      Pause();
      onEnd_();
    }
  }

  void Retreat(Seconds elapsed) {
    // Pausing first makes IsRunning choose the exact start below: at 0.01s with 0.016s elapsed,
    // the frame at 0 is shown and ticking ends.
    if (time_ <= elapsed + Tolerance) Pause();
    Show(IsRunning() ? time_ - elapsed : 0s);
  }

  void PlayTo(Seconds time) {
    Apply(std::exchange(time_, time), time, true);
    // Moved on before any cue is raised, so a signal that calls Show leaves its own mark in place.
    const Seconds since = std::exchange(signalled_, time);
    for (const Timeline::Cue& cue : timeline_->cues_) {
      const Ref<SceneObject> owner = owner_.Lock();
      // Checked for each cue, because the one before may have stopped the playback or destroyed
      // the owner. Cues are sorted by time, so the first later one ends the search.
      if (stopped_ || !owner || cue.Time > time) return;
      if (cue.Time > since) log::Guard("Timeline signal", [&] { cue.Raise(*owner); });
    }
  }

  // What has not begun to move waits at the value it will start from.
  void ShowFirstValues() {
    for (auto step = Steps().begin(); step != Steps().end() && !stopped_; ++step) {
      const auto* motion = std::get_if<Motion>(&step->Action);
      if (!motion || step->Start <= time_) continue;
      const auto& first = motion->From ? motion->From : origins_[step - Steps().begin()];
      // The earliest motion of a property decides its waiting value. With fades from 0 to 1 at 1s
      // and from 1 to 0 at 2s, time 0 must show 0, not 1.
      const bool leads = std::none_of(Steps().begin(), step, [&](const Step& earlier) {
        return earlier.Output == step->Output && Timeline::MoveSameProperty(earlier, *step);
      });
      const Ref<SceneObject> target = TargetOf(*step);
      if (leads && first && target) WriteProperty(*target, motion->Property, *first);
    }
  }

  // Every step that touches the span gets a frame, so none misses its end.
  void Apply(Seconds since, Seconds until, bool playing) {
    for (std::size_t index = 0; index < Steps().size() && !stopped_; ++index) {
      const Step& step = Steps()[index];
      if (step.Start > until) return;
      const Seconds end = step.Start + step.Duration;
      // A step that ended by `since` has had its last frame already.
      const Ref<SceneObject> target = end > since ? TargetOf(step) : nullptr;
      if (!target) continue;
      // For a span from 0.9s to 1.3s, a step at 1s lasting 0.2s gets its full 0.2s as time and as
      // played. Using the step's own duration lets ApplyStep compare for equality.
      const Seconds time = until >= end ? step.Duration : until - step.Start;
      const Seconds played = playing ? time - std::max<Seconds>(since - step.Start, 0s) : 0s;
      try {
        ApplyStep(index, {*target, time, step.Duration, played});
      } catch (...) {
        // Whoever waits for the end of the timeline must still get there.
        log::Exception(std::current_exception(), "Timeline step on " + target->Path());
      }
    }
  }

  void ApplyStep(std::size_t index, const ClipFrame& frame) {
    const Step& step = Steps()[index];
    if (const auto* motion = std::get_if<Motion>(&step.Action)) {
      auto& origin = origins_[index];
      // Kept from the first frame on. Reading the property again each time would start from a
      // value this motion had already changed.
      if (!origin) origin = motion->From ? *motion->From : ReadProperty(frame.Object, motion->Property);
      WriteProperty(frame.Object, motion->Property, motion->ValueAt(*origin, frame.Progress()));
      return;
    }
    TimelineClip& clip = *std::get<std::shared_ptr<TimelineClip>>(step.Action);
    clip.Process(frame);
    // Process may itself have stopped the playback, and then the clip is not told that it
    // finished.
    if (frame.Time == frame.Duration && !stopped_) clip.OnFinished();
  }

  void NotifyClips(void (TimelineClip::*hook)()) const {
    for (const Step& step : Steps()) {
      if (const auto* clip = std::get_if<std::shared_ptr<TimelineClip>>(&step.Action)) (**clip.*hook)();
    }
  }

  std::shared_ptr<const Timeline> timeline_;
  WeakRef<SceneObject> owner_;
  std::vector<Target> targets_;
  std::vector<std::optional<AnimatedValue>> origins_;  // where each motion started from
  Seconds time_{};
  Seconds signalled_{};
  WrapMode wrapMode_ = WrapMode::None;
  Action onEnd_;
  Subscription ticker_;
  bool begun_ = false;
  bool stopped_ = false;
};

Playback::Playback(std::shared_ptr<const Timeline> timeline, SceneObject& owner,
                   const std::vector<Target>& bindings)
    : state_(std::make_shared<State>(std::move(timeline), owner, bindings)) {}

Playback& Playback::operator=(Playback&& other) noexcept {
  // The new state is in place before the old one stops, since stopping calls clip hooks that may
  // use this Playback.
  if (const auto replaced = std::exchange(state_, std::move(other.state_))) replaced->Stop();
  return *this;
}

Playback::~Playback() {
  if (state_) state_->Stop();
}

Seconds Playback::Time() const { return state_ ? state_->Time() : 0s; }

bool Playback::IsRunning() const { return state_ && state_->IsRunning(); }

void Playback::Show(Seconds time) {
  // The copy keeps the State alive if the frame destroys this Playback.
  if (const auto state = state_) state->Show(time);
}

void Playback::Run(WrapMode wrapMode, Action onEnd, TimeKind timeKind) {
  if (const auto state = state_) state->Run(wrapMode, std::move(onEnd), timeKind);
}

void Playback::RunBackwards() {
  if (const auto state = state_) state->RunBackwards();
}

void Playback::Pause() {
  if (state_) state_->Pause();
}

}  // namespace lorvane::inline engine
