// The only code that is compiled for each function given to a stream: it puts the type back on a value.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/detail/stream.h"
#include "engine/core/task.h"
#include "engine/core/unit.h"

namespace lorvane::inline engine::erased {

template <class T>
using UnitIfVoid = std::conditional_t<std::is_void_v<T>, Unit, T>;

template <class F, class T>
decltype(auto) Apply(F& f, [[maybe_unused]] const T& value) {
  if constexpr (std::is_member_object_pointer_v<F>) {
    return value.*f;
  } else if constexpr (std::is_member_function_pointer_v<F>) {
    return (value.*f)();
  } else if constexpr (requires { f(value); } || !requires { f(); }) {
    return f(value);  // Also the branch whose error best explains a function that fits neither way.
  } else {
    return f();
  }
}

template <class T, class F>
using ResultOf = std::decay_t<decltype(Apply(std::declval<F&>(), std::declval<const T&>()))>;

template <class T, class F>
void Handle(void* f, Value value) {
  Apply(*static_cast<F*>(f), value.As<T>());
}

template <class T, class F>
bool Test(void* f, Value value) {
  return static_cast<bool>(Apply(*static_cast<F*>(f), value.As<T>()));
}

template <class T, class F>
void Emit(void* f, Value value, const Emitter& out) {
  out.Next(Value::Of<ResultOf<T, F>>(Apply(*static_cast<F*>(f), value.As<T>())));
}

template <class T, class F>
Stream Project(void* f, Value value) {
  return Apply(*static_cast<F*>(f), value.As<T>()).Untyped();
}

template <class T>
bool Equal(Value a, Value b) {
  return a.As<T>() == b.As<T>();
}

template <class... Columns, class F, std::size_t... Index>
auto ApplyToRow(F& f, const Row& row, std::index_sequence<Index...>) {
  if constexpr (requires { f(); }) {
    return f();
  } else {
    return f(std::as_const(row[Index].template As<Columns>())...);
  }
}

// One unit after a while, and a unit at every step.
Stream Wait(Seconds delay, TimeKind kind);
Stream Wait(int frames, FramePhase phase);
Stream Beat(Seconds period);
Stream Beat(int frames);

Stream Outcome(TaskHandle task, TaskScope& scope, Box (*copyResult)(const void*));

}  // namespace lorvane::inline engine::erased
