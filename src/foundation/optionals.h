// What std::optional lacks: chaining, and the game's rule that a default value counts as no value.
#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/utilities/lists.h"

namespace lorvane::inline foundation::optionals {

// Present even for 0 or false; a null pointer is refused.
template <class T>
std::optional<T> Of(T value) {
  if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
    if (!value) throw std::invalid_argument("val");
  }
  return value;
}

// Empty for the type's default: null, 0, false, "", an all-default record. Types that cannot be compared
// with a default are always present.
template <class T>
std::optional<T> OfNullable(T value) {
  if constexpr (requires { value == T{}; }) {
    if (value == T{}) return std::nullopt;
  }
  return value;
}

// A conversion that yields a default value gives an empty optional.
template <class T, class Convert>
auto Select(const std::optional<T>& optional, Convert convert) {
  return optional ? OfNullable(std::invoke(convert, *optional)) : std::nullopt;
}

template <class T, class Predicate>
bool Match(const std::optional<T>& optional, Predicate predicate) {
  return optional && std::invoke(predicate, *optional);
}

template <class T, class Predicate>
std::optional<T> Where(const std::optional<T>& optional, Predicate predicate) {
  return Match(optional, predicate) ? optional : std::nullopt;
}

template <class T, class Supplier>
std::optional<T> Or(const std::optional<T>& optional, Supplier supplier) {
  return optional ? optional : std::optional<T>(supplier());
}

template <class T, class Supplier>
T GetValueOrElseGet(const std::optional<T>& optional, Supplier supplier) {
  return optional ? *optional : T(supplier());
}

template <class T, class Supplier>
T GetValueOrThrow(const std::optional<T>& optional, Supplier exceptionSupplier) {
  if (!optional) throw exceptionSupplier();
  return *optional;
}

template <class T>
std::string ToString(const std::optional<T>& optional) {
  return optional ? fmt::to_string(*optional) : "Optional is Empty";
}

// The first element that passes, under the rule of OfNullable.
template <std::ranges::input_range Range, class Predicate>
std::optional<std::ranges::range_value_t<Range>> FirstOptional(Range&& source, Predicate selector) {
  for (const auto& element : source) {
    if (std::invoke(selector, element)) return OfNullable(element);
  }
  return std::nullopt;
}

template <std::ranges::input_range Range>
auto FirstOptional(Range&& source) {
  return FirstOptional(source, [](const auto&) { return true; });
}

// Any element, under the rule of OfNullable. A list of one takes no draw.
template <std::ranges::random_access_range List>
std::optional<std::ranges::range_value_t<List>> RandomOptional(const List& source, Random& random) {
  const auto picked = GetRandomWithIndex(source, random);
  return picked ? OfNullable(picked->Item) : std::nullopt;
}

}  // namespace lorvane::inline foundation::optionals
