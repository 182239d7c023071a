// A JSON value that is cheap to include: integers stay exact and objects keep their order.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lorvane::inline engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

//   Json body = Json::Object{{"name", "Ada"}, {"scores", Json::Array{3, 5}}};
//   int first = body["scores"][0].Or(0);
//
// Reads here are lenient: what is absent or of another kind gives the fallback. Where that should be an
// error, read through a JsonReader.
class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  static constexpr int MaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  Json(double number);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(Array items);
  Json(Object members);
  template <std::integral T>
  Json(T value) : Json() {
    if constexpr (std::same_as<T, bool>) {
      value_ = value;
    } else if (std::in_range<std::int64_t>(value)) {
      value_ = static_cast<std::int64_t>(value);
    } else {
      value_ = static_cast<std::uint64_t>(value);
    }
  }

  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  // An array of the range's elements, each passed through `convert` when one is given.
  template <class Range, class Convert>
  static Json ArrayOf(const Range& range, Convert convert) {
    Array items;
    for (const auto& element : range) items.emplace_back(convert(element));
    return items;
  }
  template <class Range>
  static Json ArrayOf(const Range& range) {
    return Array(std::begin(range), std::end(range));
  }

  // Throws JsonError on malformed text or nesting beyond MaxDepth. A repeated key keeps its last value.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  // The text always parses again: broken UTF-8 becomes U+FFFD, an infinity or a NaN becomes null.
  std::string Dump() const;
  std::string DumpIndented() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<std::uint64_t>(value_);
  }
  bool IsDouble() const { return std::holds_alternative<double>(value_); }
  bool IsNumber() const { return IsInteger() || IsDouble(); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  // The value as a bool, an integer that fits, a floating-point number (integers count), an enumeration
  // (by its number) or a std::string.
  template <class T>
  std::optional<T> As() const;

  template <class T>
  T Or(T fallback) const {
    return As<T>().value_or(std::move(fallback));
  }
  std::string Or(const char* fallback) const { return Or<std::string>(fallback); }

  // Null when there is no such member or item, so that reads can be chained.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](std::size_t index) const;
  const Json& operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }

  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Empty when the value is of another kind.
  const std::string& Text() const;
  const Array& Items() const;
  const Object& Members() const;
  std::size_t Size() const { return Items().size() + Members().size(); }

  // Set and Merge turn null into an object, Append turns it into an array; on other kinds they throw.
  Json& Set(std::string_view key, Json value);
  Json& Append(Json item);
  // Writes each member of `other` over this object's, without descending into them.
  Json& Merge(const Json& other);
  bool Erase(std::string_view key);

  // The order of members does not count; 1 and 1.0 differ.
  bool operator==(const Json& other) const;

 private:
  template <class T>
  T& Become();

  // An integer is unsigned only when it is too large to be signed.
  std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> value_;
};

template <class T>
std::optional<T> Json::As() const {
  if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    if (const auto* value = std::get_if<T>(&value_)) return *value;
  } else if constexpr (std::is_enum_v<T>) {
    if (const auto number = As<std::underlying_type_t<T>>()) return static_cast<T>(*number);
  } else if constexpr (std::integral<T>) {
    if (const auto* n = std::get_if<std::int64_t>(&value_); n && std::in_range<T>(*n))
      return static_cast<T>(*n);
    if (const auto* n = std::get_if<std::uint64_t>(&value_); n && std::in_range<T>(*n))
      return static_cast<T>(*n);
  } else {
    static_assert(std::floating_point<T>, "JSON holds booleans, numbers and texts");
    if (const auto* n = std::get_if<double>(&value_)) return static_cast<T>(*n);
    if (const auto* n = std::get_if<std::int64_t>(&value_)) return static_cast<T>(*n);
    if (const auto* n = std::get_if<std::uint64_t>(&value_)) return static_cast<T>(*n);
  }
  return std::nullopt;
}

}  // namespace lorvane::inline engine
