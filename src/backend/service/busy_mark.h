// Lets calls of one kind through one at a time.
#pragma once

#include "engine/core/task.h"

namespace lorvane::backend {

class BusyMark {
 public:
  bool IsSet() const { return isSet_; }

  // Waits for its turn. The mark is the caller's until the subscription goes, however the call ends.
  Task<Subscription> Take(CancellationToken token) {
    while (isSet_) co_await NextFrame(token);
    isSet_ = true;
    co_return Subscription([this] { isSet_ = false; });
  }

 private:
  bool isSet_ = false;
};

}  // namespace lorvane::backend
