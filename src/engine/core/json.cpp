#include "engine/core/json.h"

#include <algorithm>

namespace lorvane::inline engine {
namespace {

template <class T>
const T& Empty() {
  static const T empty;
  return empty;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(double number) : value_(number) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// By value, so that `json = json["inner"]` does not read what it is overwriting.
Json& Json::operator=(Json other) noexcept {
  value_ = std::move(other.value_);
  return *this;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : Empty<Json>();
}

const Json& Json::operator[](std::size_t index) const {
  return index < Items().size() ? Items()[index] : Empty<Json>();
}

const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, value] : Members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const std::string& Json::Text() const {
  return IsString() ? std::get<std::string>(value_) : Empty<std::string>();
}

const Json::Array& Json::Items() const { return IsArray() ? std::get<Array>(value_) : Empty<Array>(); }

const Json::Object& Json::Members() const { return IsObject() ? std::get<Object>(value_) : Empty<Object>(); }

template <class T>
T& Json::Become() {
  if (IsNull()) value_.emplace<T>();
  if (!std::holds_alternative<T>(value_)) throw JsonError("Cannot add to a JSON value of another kind");
  return std::get<T>(value_);
}

Json& Json::Set(std::string_view key, Json value) {
  if (Json* existing = Find(key)) {
    *existing = std::move(value);
  } else {
    Become<Object>().emplace_back(key, std::move(value));
  }
  return *this;
}

Json& Json::Append(Json item) {
  Become<Array>().push_back(std::move(item));
  return *this;
}

Json& Json::Merge(const Json& other) {
  Become<Object>();
  for (auto& [key, value] : Object(other.Members())) Set(key, std::move(value));
  return *this;
}

bool Json::Erase(std::string_view key) {
  if (!IsObject()) return false;
  auto& members = std::get<Object>(value_);
  const auto found = std::ranges::find(members, key, &Member::first);
  if (found == members.end()) return false;
  members.erase(found);
  return true;
}

bool Json::operator==(const Json& other) const {
  if (!IsObject() || !other.IsObject()) return value_ == other.value_;
  return Size() == other.Size() && std::ranges::all_of(Members(), [&](const Member& member) {
           const Json* counterpart = other.Find(member.first);
           return counterpart && *counterpart == member.second;
         });
}

}  // namespace lorvane::inline engine
