// How records read in the log: "UserId: 42, Name: Ada", with lists as "[{first}, {second}]".
#pragma once

#include <chrono>
#include <concepts>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "backend/wire/enums.h"

namespace lorvane::backend {

// "1.02:03:04" for a day, two hours, three minutes and four seconds; a fraction of a second is kept.
std::string DurationText(std::chrono::duration<double> span);
// "2026-03-05 12:00:00", in UTC.
std::string TimeText(std::chrono::sys_seconds time);

template <class T>
std::string ValueText(const T& value);

namespace detail {
template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;
}  // namespace detail

// Each item in braces, between brackets; `text` gives an item's text form.
template <class T, class Text>
std::string ToSmartString(const std::vector<T>& items, Text text) {
  std::string list = "[";
  for (const T& item : items) {
    if (list.size() > 1) list += ", ";
    list += '{' + std::string(std::invoke(text, item)) + '}';
  }
  return list + ']';
}

template <class T>
std::string ToSmartString(const std::vector<T>& items) {
  return ToSmartString(items, [](const T& item) { return ValueText(item); });
}

template <class T>
std::string ToSmartString(const std::optional<std::vector<T>>& items) {
  return items ? ToSmartString(*items) : "[]";
}

// A record's properties in order, each as its name, ": " and its value. Nothing secret goes in.
class TextForm {
 public:
  template <class T>
  TextForm& operator()(std::string_view name, const T& value) {
    if (!text_.empty()) text_ += ", ";
    text_ += name;
    text_ += ": ";
    text_ += ValueText(value);
    return *this;
  }

  operator std::string() const { return text_; }

 private:
  std::string text_;
};

template <class T>
std::string ValueText(const T& value) {
  if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (std::is_enum_v<T>) {
    return EnumText(value);
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::same_as<T, std::filesystem::path>) {
    return value.string();
  } else if constexpr (std::same_as<T, std::chrono::sys_seconds>) {
    return TimeText(value);
  } else if constexpr (requires { std::chrono::duration<double>(value); }) {
    return DurationText(value);
  } else if constexpr (detail::IsOptional<T>) {
    return value ? ValueText(*value) : "";
  } else {
    return ToSmartString(value);
  }
}

}  // namespace lorvane::backend
