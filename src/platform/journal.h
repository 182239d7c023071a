// A record of every call that leaves the game, for scripts and tests to read.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/json.h"

namespace lorvane::platform {

// An entry is {"time", "service", "call"} followed by the call's details. Main thread only.
class Journal {
 public:
  using Sink = std::function<void(const Json& entry)>;

  // Without a sink, as in the game that people play, nothing is kept.
  explicit Journal(const IClock& clock, Sink sink = {}) : clock_(clock), sink_(std::move(sink)) {}

  // Lets a caller skip preparing costly details.
  bool IsRecording() const { return sink_ != nullptr; }

  // At any depth, a detail whose name speaks of a token, password, secret or nonce is masked.
  void Record(std::string_view service, std::string_view call, const Json::Object& details = {}) const;

 private:
  const IClock& clock_;
  Sink sink_;
};

}  // namespace lorvane::platform
