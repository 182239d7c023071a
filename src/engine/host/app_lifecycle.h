// The application going to the background, coming back and quitting.
#pragma once

#include <utility>

#include "engine/core/subject.h"

namespace lorvane::inline engine {

class AppLifecycle {
 public:
  // True at each pause and false at each resume. Frames go on in between.
  Observable<bool> PauseChanged() const { return pauseChanged_; }
  bool IsPaused() const { return paused_; }
  // Once, while everything is still alive: the last chance to save.
  Observable<Unit> Quitting() const { return quitting_; }
  Observable<Unit> LowMemory() const { return lowMemory_; }

  // Ends the application after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

  // These three are the host's to call.
  void AnnounceLowMemory() { lowMemory_.OnNext(); }
  void SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) pauseChanged_.OnNext(paused);
  }
  void AnnounceQuit() {
    RequestQuit();
    quitting_.OnNext();
    quitting_.OnCompleted();
  }

 private:
  Subject<bool> pauseChanged_;
  Subject<Unit> quitting_;
  Subject<Unit> lowMemory_;
  bool paused_ = false;
  bool quitRequested_ = false;
};

}  // namespace lorvane::inline engine
