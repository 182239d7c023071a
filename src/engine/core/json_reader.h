// Checked reading of a JSON document: every mistake is a JsonError that names the source and the field.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace lorvane::inline engine {

//   const JsonReader shop = LoadConfig("shop");
//   auto packs = shop["packs"].List([](const JsonReader& pack) {
//     return Pack{.Id = pack.Get<std::string>("id"), .Coins = pack["coins"].AtLeast(1), .Ads =
//     pack.Get("ads", true)};
//   });
//
// fails with, for instance: config/shop.json: packs[2].coins: expected an integer in range
class JsonReader {
 public:
  JsonReader(Json document, std::string source);
  static JsonReader Parse(std::string_view text, std::string source);

  // A member that must be there.
  JsonReader operator[](std::string_view key) const;
  // A member that may be absent or null.
  std::optional<JsonReader> Find(std::string_view key) const;

  std::vector<JsonReader> Items() const;
  std::vector<std::pair<std::string, JsonReader>> Members() const;

  // T is whatever Json::As takes.
  template <class T>
  T As() const {
    if (auto value = value_->As<T>()) return *std::move(value);
    Fail(std::same_as<T, bool>          ? "expected true or false"
         : std::same_as<T, std::string> ? "expected a text"
         : std::floating_point<T>       ? "expected a number"
                                        : "expected an integer in range");
  }

  template <class T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }
  // The fallback stands in for an absent member only; one of the wrong kind is still an error.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto member = Find(key);
    return member ? member->As<T>() : std::move(fallback);
  }
  std::string Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, fallback);
  }

  template <class T>
  T AtLeast(T minimum) const {
    const T value = As<T>();
    if (value < minimum) Fail("must be at least " + Json(minimum).Dump());
    return value;
  }

  // The value that a text names: reader["tone"].OneOf<Tone>({{"calm", Tone::Calm}, {"loud", Tone::Loud}}).
  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const auto name = As<std::string>();
    for (const auto& [candidate, value] : choices) {
      if (candidate == name) return value;
    }
    Fail("unknown name \"" + name + '"');
  }

  template <class Read>
  auto List(Read read) const {
    std::vector<std::invoke_result_t<Read, const JsonReader&>> list;
    for (const JsonReader& item : Items()) list.push_back(read(item));
    return list;
  }
  template <class T>
  std::vector<T> List() const {
    return List([](const JsonReader& item) { return item.As<T>(); });
  }

  const Json& Value() const { return *value_; }

  // For the caller's own rules about this field.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  JsonReader Descend(const Json& child, std::string field) const;
  std::string FieldOf(std::string_view key) const;
  void RequireObject() const;

  std::shared_ptr<const Json> value_;  // Shares ownership of the whole document.
  std::string source_;
  std::string field_;
};

}  // namespace lorvane::inline engine
