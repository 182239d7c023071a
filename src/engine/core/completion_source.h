// A result that one side waits for and the other supplies: the bridge from callbacks to tasks.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/cancellation.h"
#include "engine/core/detail/stream_adapters.h"
#include "engine/core/task.h"
#include "engine/core/unit.h"

namespace lorvane::inline engine {

namespace erased {

class Completion {
 public:
  bool IsDone() const { return outcome_.IsFinished(); }
  bool TrySetException(std::exception_ptr error) const;
  bool TrySetCanceled() const;

 protected:
  bool TrySetValue(Value value) const;
  TaskHandle WaitUntyped(const CancellationToken& token) const;

 private:
  Broadcast outcome_{1};
};

}  // namespace erased

// Settled once: each TrySet says whether it was the one, and resumes the waiters before it returns.
// Copies share the result.
template <class T = void>
class CompletionSource : public erased::Completion {
 public:
  // Any number may wait, before or after it is settled; the token cancels only this wait.
  Task<T> Wait(const CancellationToken& token = {}) const { return Task<T>(WaitUntyped(token)); }

  bool TrySetResult(const erased::UnitIfVoid<T>& result) const {
    return TrySetValue(erased::Value::Of(result));
  }
  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return TrySetResult(Unit{});
  }
};

}  // namespace lorvane::inline engine
