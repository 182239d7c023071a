// One value for each press of the back key, which on a keyboard is Escape.
#pragma once

#include "foundation/streams/stream_bases.h"

namespace lorvane::inline engine {
class Input;
}

namespace lorvane::inline foundation {

class INativeBackStream : public IStream<Unit> {
 public:
  // A press while it is disabled is lost.
  virtual void Enable(bool enabled) = 0;
};

class NativeBackStream final : public SharedStream<INativeBackStream> {
 public:
  NativeBackStream();

  void Enable(bool enabled) override { enabled_ = enabled; }

 private:
  Inject<Input> input_{*this};
  bool enabled_ = true;
};

}  // namespace lorvane::inline foundation
