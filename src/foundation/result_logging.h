// Writing the exception of a failed result to the log. Each function returns the result unchanged.
#pragma once

#include "engine/core/log.h"
#include "foundation/result.h"

namespace lorvane::inline foundation {

// The condition is a bool, or a function that is asked about the exception.
template <class T, class Condition>
Result<T> LogIfExceptionAndCondition(Result<T> result, Condition condition) {
  if (result.IsOk()) return result;
  if constexpr (std::is_same_v<Condition, bool>) {
    if (condition) log::Exception(result.Error());
  } else if (condition(result.Error())) {
    log::Exception(result.Error());
  }
  return result;
}

template <class T>
Result<T> LogIfException(Result<T> result) {
  return LogIfExceptionAndCondition(std::move(result), true);
}

}  // namespace lorvane::inline foundation
