// The game's heartbeat: the phases of a frame, frame time and timers. The host ticks it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/callback.h"
#include "engine/core/main_thread.h"
#include "engine/core/seconds.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine {

enum class FramePhase { Input, Update, LateUpdate, PostLateUpdate, EndOfFrame };

// Scaled time follows the loop's time scale; unscaled time does not.
enum class TimeKind { Scaled, Unscaled };

// A frame runs the work posted from other threads, then each phase: first its every-frame listeners, then
// what was waiting for it. Timers fire in Update. Whatever a callback throws is logged.
class FrameLoop {
 public:
  // Makes a loop the current one of this thread for a while. Scopes nest; one that ends before a scope
  // begun inside it leaves that one current, as two hosts alive at once would.
  class Scope {
   public:
    explicit Scope(FrameLoop& loop);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    friend FrameLoop;

    FrameLoop& loop_;
    Scope* outer_;
  };

  FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  ~FrameLoop();

  // The loop that delays and timers use. Throws std::logic_error outside any Scope.
  static FrameLoop& Current();

  // Runs one frame, as the current loop, `elapsed` of real time after the one before.
  void Tick(Seconds elapsed);

  // The number of frames begun.
  std::int64_t FrameCount() const { return frameCount_; }
  Seconds Time(TimeKind kind = TimeKind::Scaled) const {
    return kind == TimeKind::Scaled ? time_ : unscaledTime_;
  }
  Seconds UnscaledTime() const { return unscaledTime_; }
  Seconds DeltaTime() const { return deltaTime_; }
  Seconds UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double scale);

  Subscription OnEveryFrame(FramePhase phase, Action action);
  // Once, when the phase next runs: in this frame if it is still to come.
  Subscription AtNext(FramePhase phase, Action action);
  // Once, in the frame that many after this one.
  Subscription AfterFrames(int frames, Action action, FramePhase phase = FramePhase::Update);
  Subscription EveryFrames(int frames, Action action, FramePhase phase = FramePhase::Update);
  // Once, in the first later frame by which the delay has passed.
  Subscription After(Seconds delay, Action action, TimeKind kind = TimeKind::Scaled);
  // After `first` and then every `period`, at most once a frame.
  Subscription Every(Seconds first, Seconds period, Action action, TimeKind kind = TimeKind::Scaled);

  // The handle to give to other threads.
  const MainThread& Main() const { return mainThread_; }
  // Callable from any thread.
  void Post(Action work) const;

  // For a host that sleeps between frames: the real time until something is due (zero if it is the next
  // frame), or nothing. Every-frame listeners do not count.
  std::optional<Seconds> TimeUntilNextDue() const;
  // Called, on the posting thread, when work is posted to an empty queue. It must not post.
  void SetWakeUp(Action wakeUp);

 private:
  struct Schedule;

  MainThread mainThread_;
  std::unique_ptr<Schedule> schedule_;
  std::int64_t frameCount_ = 0;
  Seconds time_{};
  Seconds unscaledTime_{};
  Seconds deltaTime_{};
  Seconds unscaledDeltaTime_{};
  double timeScale_ = 1;
};

}  // namespace lorvane::inline engine
