// The outcome of an operation that can fail: services return these instead of throwing.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace lorvane::inline foundation {

enum class ResultType { Uninitialized, Ok, Err };

class ResultDefaultConstructorUsedException : public std::logic_error {
 public:
  ResultDefaultConstructorUsedException()
      : std::logic_error("A result was read before it was given an outcome") {}
};

// A T (nothing, for void) or an E. A default-constructed result is neither, and every query on it throws.
// Operations that run an action return a copy of the result, so that they chain.
template <class T, class E = std::exception_ptr>
class Result {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  Result() = default;

  static Result Ok()
    requires std::is_void_v<T>
  {
    return Ok(Stored{});
  }
  static Result Ok(Stored value) { return Result(State(std::in_place_index<OkIndex>, std::move(value))); }
  static Result Err(E error) { return Result(State(std::in_place_index<ErrIndex>, std::move(error))); }

  ResultType Type() const { return static_cast<ResultType>(state_.index()); }
  bool IsOk() const {
    if (Type() == ResultType::Uninitialized) throw ResultDefaultConstructorUsedException();
    return Type() == ResultType::Ok;
  }
  bool IsErr() const { return !IsOk(); }

  // These two throw when the result is on the other side.
  const Stored& Value() const& { return std::get<OkIndex>(state_); }
  Stored Value() && { return std::get<OkIndex>(std::move(state_)); }
  const E& Error() const { return std::get<ErrIndex>(state_); }

  std::optional<Stored> TryUnwrap() const { return IsOk() ? std::optional<Stored>(Value()) : std::nullopt; }
  std::optional<E> TryGetErr() const { return IsErr() ? std::optional<E>(Error()) : std::nullopt; }

  template <class Factory>
  Stored OrLazy(Factory defaultValueFactory) const {
    return IsOk() ? Value() : Stored(defaultValueFactory());
  }

  // An action may take the value or the error as its argument, or nothing.
  template <class Action>
  Result Do(Action action) const {
    return DoIf(true, std::move(action));
  }
  template <class Action>
  Result DoIf(bool condition, Action action) const {
    if (IsOk() && condition) Run(action, Value());
    return *this;
  }
  template <class Action>
  Result OrDo(Action action) const {
    if (IsErr()) Run(action, Error());
    return *this;
  }

 private:
  using State = std::variant<std::monostate, Stored, E>;
  static constexpr auto OkIndex = static_cast<std::size_t>(ResultType::Ok);
  static constexpr auto ErrIndex = static_cast<std::size_t>(ResultType::Err);

  explicit Result(State state) : state_(std::move(state)) {}

  template <class Action, class Argument>
  static void Run(Action& action, const Argument& argument) {
    if constexpr (std::is_invocable_v<Action&>) {
      action();
    } else {
      action(argument);
    }
  }

  State state_;
};

// What the operation returns, or the exception it throws.
template <class Operation, class T = std::decay_t<std::invoke_result_t<Operation>>>
Result<T> Try(Operation operation) {
  try {
    if constexpr (std::is_void_v<T>) {
      operation();
      return Result<T>::Ok();
    } else {
      return Result<T>::Ok(operation());
    }
  } catch (...) {
    return Result<T>::Err(std::current_exception());
  }
}

// Converts the value; an exception from the conversion becomes the error.
template <class T, class Convert>
auto MapSafe(const Result<T>& result, Convert convert) {
  const auto run = [&] { return std::invoke(convert, result.Value()); };
  return result.IsOk() ? Try(run) : decltype(Try(run))::Err(result.Error());
}

}  // namespace lorvane::inline foundation
