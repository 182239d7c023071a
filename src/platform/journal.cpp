/*
 * Builds one JSON entry per call, with the secrets masked in a copy of the details, and hands it
 * to the sink at once.
 */
#include "platform/journal.h"

#include <algorithm>
#include <array>

#include "engine/text/utf8.h"

namespace lorvane::platform {
namespace {

// Finds a word anywhere in the name and in any case, so "AccessToken" matches through "token".
bool NamesASecret(std::string_view name) {
  constexpr std::array Words{"token", "password", "secret", "nonce", "authorization"};
  const std::string lower = utf8::ToLower(name);
  return std::ranges::any_of(Words, [&](const char* word) { return lower.find(word) != std::string::npos; });
}

Json Masked(const Json& value) {
  if (value.IsArray()) return Json::ArrayOf(value.Items(), Masked);
  if (!value.IsObject()) return value;
  Json::Object members;
  for (const auto& [name, member] : value.Members()) {
    // A secret's whole value gives way to the stars, even an object or array; other members are
    // searched further down.
    members.emplace_back(name, NamesASecret(name) ? Json("***") : Masked(member));
  }
  return members;
}

}  // namespace

void Journal::Record(std::string_view service, std::string_view call, const Json::Object& details) const {
  if (!sink_) return;
  Json entry = Json::Object{{"time", clock_.Now().ToString()}, {"service", service}, {"call", call}};
  sink_(entry.Merge(Masked(details)));
}

}  // namespace lorvane::platform
