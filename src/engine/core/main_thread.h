// How other threads hand work to the game.
#pragma once

#include <memory>

#include "engine/core/callback.h"

namespace lorvane::inline engine {

// Got from the frame loop, on the main thread; then safe to copy and use on any thread, even once the loop
// is gone (the work is dropped).
class MainThread {
 public:
  bool IsCurrent() const;
  // Runs the work at the start of the next frame, in posting order.
  void Post(Action work) const;
  // Runs the work now if this is the main thread, and posts it otherwise.
  void Run(Action work) const;

 private:
  friend class FrameLoop;
  struct Mailbox;

  MainThread();
  void SetWakeUp(Action wakeUp) const;
  bool HasWork() const;
  void RunPosted() const;
  void Close() const;

  std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace lorvane::inline engine
