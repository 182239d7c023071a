// A light stand-in for std::function, quick to compile and safe to replace or destroy while it runs.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/detail/box.h"

namespace lorvane::inline engine {

template <class Signature>
class Callback;

// Copies share one callable, which may be move-only and may leave out all the arguments.
// Calling an empty callback does nothing if it has no result, and throws otherwise.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  using Invoker = R (*)(void* callable, Args...);

  Callback() = default;
  Callback(erased::Box callable, Invoker invoke) : callable_(std::move(callable)), invoke_(invoke) {}

  template <class F>
    requires(!std::is_same_v<F, Callback> &&
             (requires(F& f, Args&&... args) { f(static_cast<Args&&>(args)...); } || requires(F& f) { f(); }))
  Callback(F callable) : callable_(erased::Box::Of(std::move(callable))), invoke_(&Invoke<F>) {}

  explicit operator bool() const { return static_cast<bool>(callable_); }

  R operator()(Args... args) const {
    const erased::Box running = callable_;
    if (running) return invoke_(running.Address(), std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<R>) throw std::bad_function_call();
  }

 private:
  template <class F>
  static R Invoke(void* callable, [[maybe_unused]] Args... args) {
    F& f = *static_cast<F*>(callable);
    // A result is dropped without a cast, so that losing a task or a subscription is still diagnosed.
    if constexpr (requires { f(std::forward<Args>(args)...); }) {
      if constexpr (std::is_void_v<R>) {
        f(std::forward<Args>(args)...);
      } else {
        return f(std::forward<Args>(args)...);
      }
    } else if constexpr (std::is_void_v<R>) {
      f();
    } else {
      return f();
    }
  }

  erased::Box callable_;
  Invoker invoke_ = nullptr;
};

using Action = Callback<void()>;

}  // namespace lorvane::inline engine
