/*
 * Turns the frame loop's callbacks into streams of units. Each source gives FromLoop a function
 * that schedules a tick, and FromLoop runs it anew for each subscriber. The erased functions at
 * the end offer the same timers without their type, for the operators in the header.
 */
#include "engine/core/observable.h"

namespace lorvane::inline engine {
namespace {

enum class Repeats { No, Yes };

// A unit each time the action given to `schedule` is called.
Observable<Unit> FromLoop(Repeats repeats, Callback<Subscription(FrameLoop&, Action)> schedule) {
  return Observable<Unit>::Create([=](const Observer<Unit>& out) {
    // The loop is looked up on subscribing, not when the stream is made. The returned subscription
    // goes to Create, so unsubscribing also ends the schedule.
    return schedule(FrameLoop::Current(), [=] {
      out.OnNext({});
      // One-shot timers complete right after their unit; repeating ones never complete by
      // themselves.
      if (repeats == Repeats::No) out.OnCompleted();
    });
  });
}

}  // namespace

Observable<Unit> EveryFrame(FramePhase phase) {
  return FromLoop(Repeats::Yes, [=](FrameLoop& loop, Action tick) { return loop.OnEveryFrame(phase, tick); });
}

Observable<Unit> EveryUpdate() { return EveryFrame(FramePhase::Update); }

Observable<Unit> EveryLateUpdate() { return EveryFrame(FramePhase::LateUpdate); }

Observable<Unit> Timer(Seconds delay, TimeKind kind) {
  return FromLoop(Repeats::No, [=](FrameLoop& loop, Action tick) { return loop.After(delay, tick, kind); });
}

Observable<Unit> Timer(Seconds first, Seconds period, TimeKind kind) {
  return FromLoop(Repeats::Yes,
                  [=](FrameLoop& loop, Action tick) { return loop.Every(first, period, tick, kind); });
}

Observable<Unit> TimerFrame(int frames, FramePhase phase) {
  return FromLoop(Repeats::No,
                  [=](FrameLoop& loop, Action tick) { return loop.AfterFrames(frames, tick, phase); });
}

// The period is also the first delay, so an interval of 2 seconds first emits after 2 seconds, not
// at once.
Observable<Unit> Interval(Seconds period, TimeKind kind) { return Timer(period, period, kind); }

Observable<Unit> IntervalFrame(int frames, FramePhase phase) {
  return FromLoop(Repeats::Yes,
                  [=](FrameLoop& loop, Action tick) { return loop.EveryFrames(frames, tick, phase); });
}

erased::Stream erased::Wait(Seconds delay, TimeKind kind) { return Timer(delay, kind).Untyped(); }
erased::Stream erased::Wait(int frames, FramePhase phase) { return TimerFrame(frames, phase).Untyped(); }
// Takes no time kind, so these beats follow Interval's default, scaled time.
erased::Stream erased::Beat(Seconds period) { return Interval(period).Untyped(); }
erased::Stream erased::Beat(int frames) { return IntervalFrame(frames).Untyped(); }

}  // namespace lorvane::inline engine
