// The step between "a level is loaded" and "the board opens".
#pragma once

#include "engine/core/unit.h"
#include "foundation/streams/stream.h"

namespace lorvane::contracts {

// Fires when the board may open, a frame at least after it was asked for.
class IToGameStream : public IStream<Unit> {};

class IGoToGame {
 public:
  virtual ~IGoToGame() = default;
  virtual void GoToGame() = 0;
};

}  // namespace lorvane::contracts
