// The sharing and replay policies of the stream bases, compiled once for all value types.
#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/core/detail/stream.h"

namespace lorvane::inline foundation {

// Its stream can be composed into others before its source is known, so streams may be wired in any order.
class StreamSource {
 public:
  enum class Policy { Direct, Shared, Repeatable, Hot, HotReplayLast };

  explicit StreamSource(Policy policy);
  StreamSource(const StreamSource&) = delete;
  StreamSource& operator=(const StreamSource&) = delete;
  ~StreamSource();

  erased::Stream AsStream() const;
  void Set(const erased::Stream& source);
  // Asked for the source at the first subscription.
  void SetDescription(Callback<erased::Stream()> describe);
  // Subscribes, ignoring the values, until Disconnect.
  void KeepConnected();
  void Disconnect();

 private:
  struct State;

  std::shared_ptr<State> state_;
};

}  // namespace lorvane::inline foundation
