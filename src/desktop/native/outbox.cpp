/*
 * Hands over the waiting lines, then the events.
 */
#include "desktop/native/outbox.h"

#include <utility>

namespace lorvane::desktop {

void Outbox::Deliver() {
  for (const std::string& line : std::exchange(lines_, {})) {
    if (OnLog) OnLog(platform::NativeLogLevel::Info, line.data(), static_cast<std::int32_t>(line.size()));
  }
  // Emptying the list first lets Post add to it during the loop. Without a callback, due events
  // are dropped.
  for (Waiting& event : std::exchange(events_, {})) {
    if (event.PumpsToSkip > 0) {
      Post(std::move(event.Bytes), event.PumpsToSkip - 1);
    } else if (OnEvent) {
      OnEvent(event.Bytes.data(), static_cast<std::int32_t>(event.Bytes.size()));
    }
  }
}

}  // namespace lorvane::desktop
