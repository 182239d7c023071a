/*
 * Walks a parsed document with readers that each hold a value, the source name and the path that
 * led there. Items, Members, Find and operator[] check the kind, then go through Descend, which
 * extends the path, so Fail can say where the trouble is.
 */
#include "engine/core/json_reader.h"

#include <fmt/format.h>

namespace lorvane::inline engine {

JsonReader::JsonReader(Json document, std::string source)
    : value_(std::make_shared<const Json>(std::move(document))), source_(std::move(source)) {}

JsonReader JsonReader::Parse(std::string_view text, std::string source) {
  try {
    return {Json::Parse(text), source};
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", source, error.what()));
  }
}

JsonReader JsonReader::operator[](std::string_view key) const {
  RequireObject();
  // Descends before checking, so the error names the member itself: without coins, packs[2] gives
  // "packs[2].coins: missing". A member present as null passes.
  JsonReader member = Descend((*value_)[key], FieldOf(key));
  if (!value_->Contains(key)) member.Fail("missing");
  return member;
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
  RequireObject();
  const Json& member = (*value_)[key];
  if (member.IsNull()) return std::nullopt;
  return Descend(member, FieldOf(key));
}

std::vector<JsonReader> JsonReader::Items() const {
  if (!value_->IsArray()) Fail("expected a list");
  std::vector<JsonReader> items;
  for (const Json& item : value_->Items()) {
    // The size before the push is this item's index, so the first is [0].
    items.push_back(Descend(item, fmt::format("{}[{}]", field_, items.size())));
  }
  return items;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
  RequireObject();
  std::vector<std::pair<std::string, JsonReader>> members;
  for (const auto& [key, value] : value_->Members()) members.emplace_back(key, Descend(value, FieldOf(key)));
  return members;
}

void JsonReader::Fail(std::string_view problem) const {
  if (field_.empty()) throw JsonError(fmt::format("{}: {}", source_, problem));
  throw JsonError(fmt::format("{}: {}: {}", source_, field_, problem));
}

JsonReader JsonReader::Descend(const Json& child, std::string field) const {
  JsonReader reader = *this;
  // Points at the child but shares ownership of the whole document, so a child reader may outlive
  // its parent.
  reader.value_ = {value_, &child};
  reader.field_ = std::move(field);
  return reader;
}

std::string JsonReader::FieldOf(std::string_view key) const {
  return field_.empty() ? std::string(key) : fmt::format("{}.{}", field_, key);
}

void JsonReader::RequireObject() const {
  if (!value_->IsObject()) Fail("expected an object");
}

}  // namespace lorvane::inline engine
