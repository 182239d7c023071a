/*
 * Converts typed values to and from the JSON object that holds the profile in memory. GetValue
 * falls back to the caller's default when a key is missing or its value will not convert, while
 * SetValue stores and marks the profile dirty. No file is touched here: the owner checks the dirty
 * mark and does the saving.
 */
#include "data/profile/profile_store.h"

#include <cmath>
#include <concepts>
#include <optional>
#include <utility>

#include "data/dates/chrono.h"
#include "engine/core/log.h"

namespace lorvane::data {
namespace {

template <class T>
concept List = std::same_as<T, IntegerList> || std::same_as<T, TextList>;

template <class T>
Json ToJson(const T& value) {
  if constexpr (List<T>) {
    return Json::ArrayOf(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    return Chrono::ToDays(value);
  } else {
    return value;
  }
}

// A number written with a decimal point, as a hand or another program may leave one, counts by its whole
// part when that fits.
std::optional<std::int64_t> ToInteger(const Json& stored) {
  // Tried first so that large integers never pass through a double, which is exact only up to
  // 2^53.
  if (const auto integer = stored.As<std::int64_t>()) return integer;
  if (!stored.IsDouble()) return std::nullopt;
  // 2^63 is one more than the largest 64-bit integer, so the upper bound below is exclusive and
  // the lower inclusive.
  constexpr double Limit = 0x1p63;
  // Cuts towards zero: 7.9 gives 7 and -7.9 gives -7.
  const double whole = std::trunc(stored.Or(0.0));
  // Written as a negation so that NaN, which fails every comparison, is refused too. Casting it
  // would be undefined.
  if (!(whole >= -Limit && whole < Limit)) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

template <class T>
std::optional<T> ToScalar(const Json& stored) {
  if constexpr (std::same_as<T, std::int64_t> || std::same_as<T, int> || std::same_as<T, DateTime>) {
    const auto number = ToInteger(stored);
    if (!number) return std::nullopt;
    if constexpr (std::same_as<T, int>) {
      // Wraps instead of failing: 4294967301, which is 2^32 + 5, gives 5.
      return static_cast<int>(*number);
    } else if constexpr (std::same_as<T, DateTime>) {
      return Chrono::FromDays(*number);
    } else {
      return number;
    }
  } else {
    return stored.As<T>();
  }
}

}  // namespace

ProfileStore::ProfileStore(Json values) : values_(values.IsObject() ? std::move(values) : Json::Object{}) {}

template <class T>
T ProfileStore::GetValue(std::string_view key, T defaultValue) const {
  const Json* stored = values_.Find(key);
  if (stored == nullptr) return defaultValue;

  if constexpr (List<T>) {
    if (stored->IsArray()) {
      T list;
      for (const Json& item : stored->Items()) {
        // A bad item keeps its place, because positions have meaning: the calendar's are months.
        const auto value = ToScalar<typename T::value_type>(item);
        // Read as integers, [1, "x", 3] gives [1, 0, 3] and one log entry, not the default list.
        if (!value) ReportWrongKind(key);
        list.push_back(value.value_or(typename T::value_type{}));
      }
      return list;
    }
  } else if (auto value = ToScalar<T>(*stored)) {
    return *std::move(value);
  }
  // Reached by a single value where a list is wanted, or by one that does not convert. The stored
  // value is left as it is.
  ReportWrongKind(key);
  return defaultValue;
}

template <class T>
void ProfileStore::SetValue(std::string_view key, const T& value) {
  values_.Set(key, ToJson(value));
  Flush();
}

void ProfileStore::RemoveKey(std::string_view key) {
  if (values_.Erase(key)) Flush();
}

// The removal reaches the disk with the next save that something else causes.
void ProfileStore::DeleteSaveKey(std::string_view key) { values_.Erase(key); }

void ProfileStore::ReportWrongKind(std::string_view key) const {
  // Values may be read very often, so each key is reported once in the life of the store. The set
  // is mutable because GetValue is const.
  if (!reportedKeys_.emplace(key).second) return;
  log::Error("The profile value '{}' is of the wrong kind: {}", key, values_[key].Dump());
}

// The template bodies are visible only in this file, so other files can link only with the types
// listed here. A new type needs a line in both lists, and conversions that handle it.
template bool ProfileStore::GetValue(std::string_view, bool) const;
template int ProfileStore::GetValue(std::string_view, int) const;
template std::int64_t ProfileStore::GetValue(std::string_view, std::int64_t) const;
template std::string ProfileStore::GetValue(std::string_view, std::string) const;
template IntegerList ProfileStore::GetValue(std::string_view, IntegerList) const;
template TextList ProfileStore::GetValue(std::string_view, TextList) const;
template DateTime ProfileStore::GetValue(std::string_view, DateTime) const;

template void ProfileStore::SetValue(std::string_view, const bool&);
template void ProfileStore::SetValue(std::string_view, const int&);
template void ProfileStore::SetValue(std::string_view, const std::int64_t&);
template void ProfileStore::SetValue(std::string_view, const std::string&);
template void ProfileStore::SetValue(std::string_view, const IntegerList&);
template void ProfileStore::SetValue(std::string_view, const TextList&);
template void ProfileStore::SetValue(std::string_view, const DateTime&);

}  // namespace lorvane::data
