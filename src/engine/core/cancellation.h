// Cooperative cancellation of waits and flows, on the main thread.
#pragma once

#include <exception>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/seconds.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine {

// What a cancelled wait throws. It is never logged.
class OperationCanceled : public std::exception {
 public:
  const char* what() const noexcept override;
};

bool IsCancellation(const std::exception_ptr& error);

// Cheap to copy, and valid after its source is gone. The default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken();
  CancellationToken(const CancellationToken& other);
  CancellationToken& operator=(const CancellationToken& other);
  ~CancellationToken();

  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;
  // Calls back on cancellation; at once if that has already happened.
  Subscription Register(Action onCancel) const;

  bool operator==(const CancellationToken&) const = default;

 private:
  friend class CancellationSource;
  struct State;

  std::shared_ptr<State> state_;
};

// Copies share one state. Destroying a source does not cancel it.
class CancellationSource {
 public:
  CancellationSource();
  // A source that is also cancelled when one of the tokens is.
  static CancellationSource Linked(const CancellationToken& first, const CancellationToken& second = {});

  CancellationToken Token() const { return token_; }
  bool IsCancellationRequested() const { return token_.IsCancellationRequested(); }
  // Resumes every wait on the token, oldest first, before it returns.
  void Cancel() const;
  // Cancels after this much scaled time. A later call replaces the earlier one.
  void CancelAfter(Seconds delay) const;

 private:
  CancellationToken token_;
};

}  // namespace lorvane::inline engine
