// How a record is written to JSON and read back. See docs/backend.md.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/wire/enums.h"
#include "engine/core/json_reader.h"

namespace lorvane::backend {

// A record lists its keys once, in the order in which they are written:
//
//   struct TeamMinimalInfo {
//     std::string Id, Name, Logo;
//     void Map(Wire& wire) { wire("id", Id)("n", Name)("l", Logo); }
//   };
//
// A field is a number, bool, text, enumeration, std::chrono::seconds, sys_seconds or record, or an optional
// or a vector of one. An absent or null key leaves its field as it is, a value of the wrong kind throws
// JsonError, and unknown keys are ignored.
class Wire {
 public:
  template <class T>
  Wire& operator()(std::string_view key, T& field) {
    if (!source_) {
      if (Json value = Write(field); !value.IsNull()) written_.emplace_back(key, std::move(value));
    } else if (const auto member = source_->Find(key)) {
      Read(*member, field);
    }
    return *this;
  }

  // The object being read, for a rule that tells an absent key from an empty value.
  const Json& Source() const { return source_ ? source_->Value() : nothing_; }

  template <class T>
  static Json Write(T& value) {
    if constexpr (requires(Wire wire) { value.Map(wire); }) {
      Wire wire;
      value.Map(wire);
      return std::move(wire.written_);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<std::underlying_type_t<T>>(value);
    } else {
      return value;
    }
  }
  template <class T>
  static Json Write(std::optional<T>& value) {
    return value ? Write(*value) : Json();
  }
  template <class T>
  static Json Write(std::vector<T>& list) {
    Json::Array items;
    for (T& item : list) items.push_back(Write(item));
    return items;
  }
  static Json Write(std::chrono::sys_seconds& time) { return time.time_since_epoch().count(); }
  static Json Write(std::chrono::seconds& duration) { return duration.count(); }

  template <class T>
  static void Read(const JsonReader& source, T& value) {
    if constexpr (requires(Wire wire) { value.Map(wire); }) {
      Wire wire;
      wire.source_ = &source;
      value.Map(wire);
    } else {
      value = source.As<T>();
    }
  }
  template <class T>
  static void Read(const JsonReader& source, std::optional<T>& value) {
    Read(source, value.emplace(T{}));
  }
  template <class T>
  static void Read(const JsonReader& source, std::vector<T>& list) {
    for (const JsonReader& item : source.Items()) Read(item, list.emplace_back());
  }
  static void Read(const JsonReader& source, std::chrono::sys_seconds& time) {
    time = std::chrono::sys_seconds(std::chrono::seconds(source.As<std::int64_t>()));
  }
  static void Read(const JsonReader& source, std::chrono::seconds& duration) {
    duration = std::chrono::seconds(source.As<std::int64_t>());
  }

 private:
  const JsonReader* source_ = nullptr;
  Json nothing_;
  Json::Object written_;
};

template <class T>
Json ToJson(T value) {
  return Wire::Write(value);
}

template <class T>
T FromJson(const JsonReader& source) {
  T value{};
  Wire::Read(source, value);
  return value;
}

// The answer of a call that only says how it went.
template <class E>
struct StatusResponse {
  E Status{};

  void Map(Wire& wire) { wire("s", Status); }
  std::string ToString() const { return "Status: " + EnumText(Status); }
};

}  // namespace lorvane::backend
