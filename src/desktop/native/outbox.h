// What the library has to tell the game. It all waits for the next pump: nothing calls back inside a call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/native/native_library.h"

namespace lorvane::desktop {

class Outbox {
 public:
  using Event = std::vector<std::uint8_t>;

  void Post(Event event, int pumpsToSkip = 0) { events_.push_back({std::move(event), pumpsToSkip}); }
  void Log(std::string line) { lines_.push_back(std::move(line)); }
  // What is posted meanwhile waits for the next time.
  void Deliver();

  platform::INativeLibrary::LogCallback OnLog;
  platform::INativeLibrary::EventCallback OnEvent;

 private:
  struct Waiting {
    Event Bytes;
    int PumpsToSkip;
  };

  std::vector<Waiting> events_;
  std::vector<std::string> lines_;
};

}  // namespace lorvane::desktop
