// Receives the native library's two callbacks, and pumps the library once a frame.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/subscription.h"
#include "native/bridge/native_events.h"

namespace lorvane::platform {
class INativeLibrary;
}

namespace lorvane::native {

class CallbackDispatcher {
 public:
  CallbackDispatcher(platform::INativeLibrary& library, NativeEvents events);
  ~CallbackDispatcher();

  // From any thread. The action runs at the end of the next pump, after the library's log lines.
  void EnqueueMainThread(std::function<void()> action) { actions_.Push(std::move(action)); }

 private:
  class WorkQueue {
   public:
    void Push(std::function<void()> work);
    // Also runs what is pushed meanwhile. What throws is logged.
    void Drain();

   private:
    std::optional<std::function<void()>> Pop();

    std::mutex mutex_;
    std::deque<std::function<void()>> work_;
  };

  void OnLog(platform::NativeLogLevel level, const char* text, std::int32_t length);
  void OnEvent(const std::uint8_t* buffer, std::int32_t size) const noexcept;
  void Update();

  platform::INativeLibrary& library_;
  NativeEvents events_;
  WorkQueue logLines_;
  WorkQueue actions_;
  Subscription pump_;
};

}  // namespace lorvane::native
