#include "engine/core/completion_source.h"

namespace lorvane::inline engine::erased {

bool Completion::TrySetException(std::exception_ptr error) const {
  if (IsDone()) return false;
  outcome_.Error(std::move(error));
  return true;
}

bool Completion::TrySetCanceled() const {
  return TrySetException(std::make_exception_ptr(OperationCanceled()));
}

bool Completion::TrySetValue(Value value) const {
  if (IsDone()) return false;
  // Waiters wake on the completion, so that they find the source settled; one of them may destroy it.
  const Broadcast outcome = outcome_;
  outcome.Next(value);
  outcome.Complete();
  return true;
}

TaskHandle Completion::WaitUntyped(const CancellationToken& token) const {
  return outcome_.AsStream().Last().FirstAsync(token);
}

}  // namespace lorvane::inline engine::erased
