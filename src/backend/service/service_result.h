// What a service operation yields in place of throwing. See docs/backend.md.
#pragma once

#include <exception>
#include <string>

#include "backend/wire/enums.h"
#include "foundation/result.h"

namespace lorvane::backend {

// The codes with which every operation's own error enumeration ends.
enum class GenericError { UserNotEligible = 997, ServiceUnavailable = 998, InnerException = 999 };

// Whether the call failed for want of the server: no connection, or no answer in time. A refusal, an error
// status or an answer that cannot be read is the server's own word.
bool IsFailureToReach(const std::exception_ptr& exception);

namespace detail {
std::string ErrorText(const std::string& name, int number, const std::exception_ptr& innerException);
}

template <class E>
struct ClientBundleError {
  E Error{};
  // None when the server itself refused.
  std::exception_ptr InnerException;

  std::string ToString() const {
    return detail::ErrorText(EnumText(Error), static_cast<int>(Error), InnerException);
  }

  // Never so for a code of the server's own.
  bool IsFailureToReach() const { return InnerException && backend::IsFailureToReach(InnerException); }

  template <class T>
  operator Result<T, ClientBundleError>() const {
    return Result<T, ClientBundleError>::Err(*this);
  }
};

template <class T, class E = GenericError>
using ServiceResult = Result<T, ClientBundleError<E>>;

// An operation ends with one of three, each of which becomes its ServiceResult: `Success(value)` or
// `Success()`, `Failure(error)`, and in its catch block `CaughtFailure()`.
template <class Value = std::monostate>
class Success {
 public:
  Success() = default;
  explicit Success(Value value) : value_(std::move(value)) {}

  template <class T, class E>
  operator Result<T, E>() && {
    return Result<T, E>::Ok(std::move(value_));
  }

 private:
  Value value_;
};

template <class E>
ClientBundleError<E> Failure(E error, std::exception_ptr innerException = {}) {
  return {error, std::move(innerException)};
}

// For errors that are sets of flags: Error, with those of the `reasons` that the server's status has.
template <class E, class Status>
ClientBundleError<E> Refusal(Status status, E reasons) {
  return Failure(E::Error | (static_cast<E>(status) & reasons));
}

// The exception that is being handled, under its generic code.
class CaughtFailure {
 public:
  CaughtFailure();

  template <class T, class E>
  operator ServiceResult<T, E>() const {
    return Failure(static_cast<E>(code_), exception_);
  }

 private:
  GenericError code_ = GenericError::InnerException;
  std::exception_ptr exception_ = std::current_exception();
};

}  // namespace lorvane::backend
