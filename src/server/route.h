// What the handler of a POST path is given, and how it is listed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/json_reader.h"
#include "server/storage/database.h"

namespace lorvane::server {

// The "s" of the envelope around every answer.
enum class EnvelopeStatus { Ok = 1, UserNotFound = 3, ResourceNotFound = 5, InvalidParameter = 6 };

// Thrown by a handler to answer with an envelope error. Nothing that it wrote is kept.
struct Refusal {
  EnvelopeStatus Status;
};

struct Call {
  Database& Db;
  // Unix seconds.
  std::int64_t Now;
  // Empty on paths that take no token.
  std::string User;
  // A missing or mistyped key throws, and is answered InvalidParameter.
  JsonReader Body;
  // The server's address as this client knows it.
  std::string Origin;

  std::string Text(std::string_view key) const { return Body.Get<std::string>(key); }
  std::int64_t Int(std::string_view key) const { return Body.Get<std::int64_t>(key); }
};

enum class Access { Anyone, LoggedIn };

struct Route {
  std::string_view Path;
  Access Needs;
  // Answers the envelope's "r".
  Json (*Handle)(const Call& call);
};

using Routes = std::span<const Route>;

// Every answer that is nothing but a status.
template <class Status>
Json StatusAnswer(Status status) {
  return Json::Object{{"s", static_cast<int>(status)}};
}

}  // namespace lorvane::server
